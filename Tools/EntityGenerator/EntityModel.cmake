# The entity model, generated from a component catalogue into the build tree.

# How many source files each context's accessors and event systems are spread over, so that they build in parallel.
set(ENTITY_MODEL_CHUNKS 4 CACHE STRING "Source files per context for the generated accessors and event systems")

# entity_model(<target> <catalogue>): generates the model into the build tree and compiles it into the target.
function(entity_model target catalogue)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/EntityModel)
    set(generated ${root}/_Game/Sources/Generated)
    set(outputs ${generated}/Components/Interfaces/SharedEntityInterfaces.cpp)
    math(EXPR last "${ENTITY_MODEL_CHUNKS} - 1")
    foreach(context Game Input Meta)
        foreach(file ComponentsLookup Context Matcher CleanupSystems)
            list(APPEND outputs ${generated}/${context}/${context}${file}.cpp ${generated}/${context}/${context}${file}.h)
        endforeach()
        list(APPEND outputs ${generated}/${context}/${context}Entity.h ${generated}/${context}/${context}Attribute.h
             ${generated}/Events/${context}EventSystems.h ${generated}/Events/${context}ListenerComponents.h)
        foreach(chunk RANGE ${last})
            list(APPEND outputs ${generated}/${context}/${context}Entity${chunk}.cpp
                 ${generated}/Events/${context}EventSystems${chunk}.cpp)
        endforeach()
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND entitygenerator ${catalogue} ${root} ${ENTITY_MODEL_CHUNKS}
        DEPENDS entitygenerator ${catalogue}
        COMMENT "Generating the entity model from ${catalogue}"
        VERBATIM)
    target_sources(${target} PRIVATE ${outputs})
    target_include_directories(${target} PUBLIC ${root})
    # For code outside the target that includes the model's headers: where they are, and the step that writes them.
    add_custom_target(${target}_entity_model DEPENDS ${outputs})
    set(GAME_ENTITY_MODEL_INCLUDE ${root} PARENT_SCOPE)
    set(GAME_ENTITY_MODEL_TARGET ${target}_entity_model PARENT_SCOPE)
endfunction()
