# Tests of the Windows program under Wine (included from CMakeLists.txt on Windows builds), on the
# X server that scripts/windows.sh starts for the run.

# The real Tolvenar.exe: its command line, the input window, the registry, the single-instance
# guard with real processes.
add_test(NAME ui_windows_program
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_program.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
                 $<TARGET_FILE:Tolvenar> ${PROJECT_VERSION}
                 ${CMAKE_RC_COMPILER})
set_tests_properties(ui_windows_program PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
