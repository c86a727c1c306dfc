# Tests of the Windows program under Wine (included from CMakeLists.txt on Windows builds), on the
# X server that scripts/windows.sh starts for the run.

# The real Tolvenar.exe: its command line, the input window, the registry, the single-instance
# guard with real processes.
add_test(NAME ui_windows_program
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_program.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
                 $<TARGET_FILE:Tolvenar> ${PROJECT_VERSION}
                 ${CMAKE_RC_COMPILER})
set_tests_properties(ui_windows_program PROPERTIES TIMEOUT 300 RUN_SERIAL ON)

# The windows on Windows' own platform and style, with Wine's fonts: start-up and the update
# question; the names and Tab order of every window; a reading's values written to the display
# window's 31 fields, its pictures by entry number and the windows switched; About; and the
# exit flow through the refer-a-friend window.
foreach(test start_up_test accessibility_test reading_request_test about_window_test
             end_program_test)
    add_test(NAME ui_${test}_windows_platform COMMAND ui_${test})
    set_tests_properties(ui_${test}_windows_platform PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=windows;LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL ON)
endforeach()

# Where --help and --version answer when started with a pipe, from a console, or from Explorer
# (a message box, recorded): the test program run again as a child with those streams.
tolvenar_qtest(ui_console_output_test console_output_test.cpp)
target_link_libraries(ui_console_output_test PRIVATE tolvenar_ui)
set_tests_properties(ui_console_output_test PROPERTIES TIMEOUT 300 RUN_SERIAL ON)

# The input window at 150 % (Wine's LogPixels 144) against 100 %: the real program's size, and
# its labels on Windows' own platform.
tolvenar_qtest(ui_windows_dpi_test windows_dpi_test.cpp)
target_link_libraries(ui_windows_dpi_test PRIVATE tolvenar_ui tolvenar_test_support)
set_tests_properties(ui_windows_dpi_test PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
set_property(TEST ui_windows_dpi_test APPEND PROPERTY ENVIRONMENT
             "TOLVENAR_PROGRAM=$<TARGET_FILE:Tolvenar>")
