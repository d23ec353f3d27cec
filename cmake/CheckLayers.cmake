# cmake -DROOT=<source tree> [-DSTAMP=<file>] -P CheckLayers.cmake
#
# Fails when a layer includes a layer above it, or when a header, or code outside the engine, includes the platform
# libraries that only the engine's .cpp files may see. Dependencies point one way: game, framework, engine.
cmake_minimum_required(VERSION 3.25)

# Each folder, and the project folders its files may include from.
set(layers
    "Engine:Engine"
    "_KelmaroCommon/Scripts:Engine _KelmaroCommon/Scripts"
    "_KelmaroCommon/GameBound:Engine _KelmaroCommon _Game/Sources"
    "_Game/Launch/LaunchOptions:Engine _Game/Launch"
    "_Game/Sources:Engine _KelmaroCommon _Game/Sources _Game/Launch")
set(platform_headers "^(SDL|GLES|EGL|KHR/|box2d/|Bullet|LinearMath/|btBullet|imgui)")

set(faults "")
foreach(layer IN LISTS layers)
    string(REPLACE ":" ";" parts "${layer}")
    list(GET parts 0 folder)
    list(GET parts 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    else()
        file(GLOB files RELATIVE ${ROOT} ${ROOT}/${folder}.cpp ${ROOT}/${folder}.h)
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1\\2" include "${line}")
            string(SUBSTRING "${include}" 0 1 quote)
            string(SUBSTRING "${include}" 1 -1 path)
            if(quote STREQUAL "\"")
                set(found FALSE)
                foreach(below IN LISTS allowed)
                    string(FIND "${path}" "${below}/" at)
                    if(at EQUAL 0)
                        set(found TRUE)
                    endif()
                endforeach()
                if(NOT found)
                    list(JOIN allowed ", " named)
                    string(APPEND faults "\n  ${file} includes ${path}, which is not in ${named}")
                endif()
            elseif(path MATCHES "${platform_headers}" AND (NOT folder STREQUAL "Engine" OR file MATCHES "\\.h$"))
                string(APPEND faults "\n  ${file} includes ${path}; only the engine's .cpp files may")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Each layer may include only itself and the layers below it:${faults}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
