# A GoogleTest executable registered with ctest. Its tests are listed when ctest runs, not at
# build time, so a Windows build lists them under Wine with the rest of the run.
function(tolvenar_gtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    tolvenar_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()

# The environment of a Qt test on the offscreen platform. On Windows (under Wine) that platform
# reads fonts from a folder rather than from the system: it is given Wine's own faces (Tahoma,
# MS Sans Serif), those of a Windows desktop.
set(TOLVENAR_OFFSCREEN_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
if(WIN32)
    list(APPEND TOLVENAR_OFFSCREEN_ENVIRONMENT "QT_QPA_FONTDIR=/usr/share/wine/fonts")
endif()

# A QtTest executable registered with ctest, run on the offscreen platform.
function(tolvenar_qtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE Qt6::Test)
    tolvenar_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TOLVENAR_OFFSCREEN_ENVIRONMENT}")
endfunction()
