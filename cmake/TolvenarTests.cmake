# A GoogleTest executable registered with ctest: each of its tests on its own, listed when
# ctest runs. On Windows the whole program is one test: each Wine start costs time, and a
# listing that fails under Wine would stop the whole run.
function(tolvenar_gtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    tolvenar_warnings(${name})
    if(WIN32)
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
    endif()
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
