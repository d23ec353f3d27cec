# Fails unless the object built without DEBUG_LOG names nothing of the logger, while the one built with it calls the
# logger's writer; the second half shows that the first would notice a call.
#   cmake -DNM=<nm> -DWITHOUT=<object> -DWITH=<object> -P CheckLoggerCalls.cmake

function(symbols_of object out)
    execute_process(COMMAND ${NM} -C ${object} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${NM} could not read ${object}")
    endif()
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()

symbols_of(${WITHOUT} without)
string(REGEX MATCHALL "[^\n]*(KelLogger|LoggerParameters)[^\n]*" found "${without}")
if(found)
    string(REPLACE ";" "\n" found "${found}")
    message(FATAL_ERROR "Built without DEBUG_LOG, the probe still refers to the logger:\n${found}")
endif()

symbols_of(${WITH} with)
string(REGEX MATCHALL "[^\n]* U [^\n]*KelLoggerCore::Write[^\n]*" found "${with}")
if(NOT found)
    message(FATAL_ERROR "Built with DEBUG_LOG, the probe does not call the logger's writer:\n${with}")
endif()
string(REGEX MATCHALL "[^\n]* U [^\n]*KelLoggerCore::FlushLogs[^\n]*" found "${with}")
if(NOT found)
    message(FATAL_ERROR "Built with DEBUG_LOG, the probe does not flush the logger:\n${with}")
endif()
message(STATUS "Without DEBUG_LOG no logging call is left; with it, the probe calls the logger.")
