# plonky_sources(<target> <folder>... [EXCLUDE <regex>])
#
# Gives a target every .cpp file below the folders. The files of one folder are compiled together, which makes a clean
# build several times faster; in return, file-local names must be unique within their folder. PLONKY_SEPARATE_SOURCES
# compiles each file on its own without the precompiled header, so tools that read the compile database (clang-tidy)
# see every file as written.
option(PLONKY_SEPARATE_SOURCES "Compile each source on its own, without unity groups or the precompiled header" OFF)

function(plonky_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    foreach(file IN LISTS files)
        get_filename_component(folder ${file} DIRECTORY)
        string(MAKE_C_IDENTIFIER "in_${folder}" group)
        set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${files})
    if(NOT PLONKY_SEPARATE_SOURCES)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    endif()
endfunction()
