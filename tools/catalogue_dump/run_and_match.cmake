# Runs a command and passes only when it exits with status 0 and its standard output matches
# PATTERN, a CMake regular expression. The test property PASS_REGULAR_EXPRESSION looks at the
# output alone and would pass a program that printed the right text and then failed.
# Usage: cmake -DPATTERN=<regex> -P run_and_match.cmake COMMAND [ARG...]
if(NOT DEFINED PATTERN)
    message(FATAL_ERROR "PATTERN is not given")
endif()

# The command is everything after the script's own path, which follows -P.
set(command)
set(first -1)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(first EQUAL -1 AND CMAKE_ARGV${i} STREQUAL "-P")
        math(EXPR first "${i} + 2")
    elseif(NOT first EQUAL -1 AND i GREATER_EQUAL first)
        list(APPEND command "${CMAKE_ARGV${i}}")
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "no command given")
endif()

list(JOIN command " " shown)
execute_process(COMMAND ${command}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message("${output}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${shown} exited with ${status}: ${errors}")
endif()
if(NOT output MATCHES "${PATTERN}")
    message(FATAL_ERROR "the output of ${shown} does not match ${PATTERN}")
endif()
