# Windows, cross-built on Debian with mingw-w64: the test programs run under Wine through
# ctest's emulator, and the program ships with the DLLs and plugins it loads.
include_guard(GLOBAL)

if(NOT WIN32)
    return()
endif()

# The MinGW runtime DLLs that the program and Qt's DLLs load: the C++ library, the unwinder
# and the threads library. Shipped beside the program; statically linking them into our own
# files would still leave Qt's DLLs needing them.
set(TOLVENAR_MINGW_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found (${CMAKE_CXX_COMPILER})")
    endif()
    list(APPEND TOLVENAR_MINGW_RUNTIME_DLLS ${path})
endforeach()

# The plugins the program loads: the Windows platform, the Windows Vista style, and the GIF,
# ICO and JPEG readers of its pictures. Each goes into the folder Qt looks in beside the program.
# From Qt 6.7 on the Windows Vista style lives in one plugin with the Windows 11 style.
if(TARGET Qt6::QModernWindowsStylePlugin)
    set(windows_style_plugin Qt6::QModernWindowsStylePlugin)
else()
    set(windows_style_plugin Qt6::QWindowsVistaStylePlugin)
endif()
set(TOLVENAR_WINDOWS_PLUGINS
    platforms Qt6::QWindowsIntegrationPlugin
    styles ${windows_style_plugin}
    imageformats Qt6::QGifPlugin
    imageformats Qt6::QICOPlugin
    imageformats Qt6::QJpegPlugin
)

if(CMAKE_CROSSCOMPILING)
    # ctest runs each Windows test program through Wine, in a Wine prefix of the build folder
    # (so the tests' registry never touches the user's own), finding Qt's and the MinGW DLLs
    # through WINEPATH.
    find_program(TOLVENAR_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(TOLVENAR_QT_BIN_DIR ${qt_core_dll} DIRECTORY)
    set(dll_dirs ${TOLVENAR_QT_BIN_DIR})
    foreach(dll IN LISTS TOLVENAR_MINGW_RUNTIME_DLLS)
        get_filename_component(dir ${dll} DIRECTORY)
        list(APPEND dll_dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES dll_dirs)
    set(TOLVENAR_WINEPATH "")
    foreach(dir IN LISTS dll_dirs)
        string(REPLACE "/" "\\\\" windows_dir "Z:${dir}")
        list(APPEND TOLVENAR_WINEPATH "${windows_dir}")
    endforeach()
    string(REPLACE ";" "\\;" TOLVENAR_WINEPATH "${TOLVENAR_WINEPATH}")
    set(TOLVENAR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
