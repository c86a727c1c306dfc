# tolvenar_fuzz_target(): one libFuzzer entry point, built two ways.
#  - <name>_replay, with any compiler: replays the kept corpus and crash inputs; a ctest test.
#  - <name>_fuzzer, with clang only: the libFuzzer executable (address and undefined-behaviour
#    sanitizers), plus a short bounded run of it as a ctest test.
# SOURCES: the entry point and the code under test compiled into both executables, so that
# libFuzzer sees that code's coverage. LIBRARIES: further link dependencies of both.
# CORPUS: the seed folder; CRASHES: the folder of kept crash inputs, used when it exists.
include_guard(GLOBAL)

set(TOLVENAR_FUZZ_SECONDS 10 CACHE STRING "Length of the bounded fuzz run of each target in ctest")
set(TOLVENAR_FUZZ_RUNS 2000000 CACHE STRING "Input count bound of the bounded fuzz run")

function(tolvenar_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CORPUS;CRASHES" "SOURCES;LIBRARIES;DEFINITIONS")
    set(folders ${arg_CORPUS})
    if(EXISTS ${arg_CRASHES})
        list(APPEND folders ${arg_CRASHES})
    endif()

    add_executable(${name}_replay ${PROJECT_SOURCE_DIR}/test_support/fuzz/replay_main.cpp ${arg_SOURCES})
    target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_replay PRIVATE ${arg_LIBRARIES})
    target_compile_definitions(${name}_replay PRIVATE ${arg_DEFINITIONS})
    tolvenar_warnings(${name}_replay)
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${folders})
    set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    add_executable(${name}_fuzzer ${arg_SOURCES})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_fuzzer PRIVATE ${arg_LIBRARIES})
    target_compile_definitions(${name}_fuzzer PRIVATE ${arg_DEFINITIONS})
    target_compile_options(${name}_fuzzer PRIVATE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(${name}_fuzzer PRIVATE ${sanitizers})
    tolvenar_warnings(${name}_fuzzer)

    # New inputs go to a scratch folder in the build tree; the kept corpus is only read.
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}-scratch)
    file(MAKE_DIRECTORY ${scratch})
    add_test(NAME ${name}_fuzz_run
        COMMAND ${name}_fuzzer -max_total_time=${TOLVENAR_FUZZ_SECONDS} -runs=${TOLVENAR_FUZZ_RUNS}
                -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}- -print_final_stats=1
                ${scratch} ${folders}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_fuzz_run PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                     LABELS fuzz)
endfunction()
