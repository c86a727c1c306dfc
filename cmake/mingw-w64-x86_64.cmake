# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, which Qt needs for
# std::thread and std::mutex). Used both for building Qt for Windows and for Tolvenar itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLVENAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLVENAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVENAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVENAR_MINGW_TRIPLET}-windres)

# Qt for Windows lives outside the MinGW sysroot (a per-user cache): search both for target
# headers, libraries and packages, never the build machine's Linux ones.
set(CMAKE_FIND_ROOT_PATH /usr/${TOLVENAR_MINGW_TRIPLET})
if(DEFINED ENV{TOLVENAR_WINDOWS_QT})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{TOLVENAR_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH $ENV{TOLVENAR_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools for the build machine (moc, uic, rcc), of the same version as Qt for Windows: those
# that scripts/windows-qt.sh built beside it from the same source, where it did (the machine's
# own Qt is older), else Debian's. Qt's own build passes them on its command line.
if(DEFINED ENV{TOLVENAR_WINDOWS_QT} AND EXISTS "$ENV{TOLVENAR_WINDOWS_QT}/../host/.complete")
    get_filename_component(tolvenar_qt_host "$ENV{TOLVENAR_WINDOWS_QT}/../host" ABSOLUTE)
    set(QT_HOST_PATH ${tolvenar_qt_host} CACHE PATH "Host Qt prefix" FORCE)
    set(QT_HOST_PATH_CMAKE_DIR ${tolvenar_qt_host}/lib/cmake CACHE PATH "Host Qt CMake packages"
        FORCE)
elseif(DEFINED ENV{TOLVENAR_WINDOWS_QT})
    set(QT_HOST_PATH /usr CACHE PATH "Host Qt prefix" FORCE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt CMake packages"
        FORCE)
else()
    set(QT_HOST_PATH /usr CACHE PATH "Host Qt prefix")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt CMake packages")
endif()
