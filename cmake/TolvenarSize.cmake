# Functions and data of our own that nothing refers to are left out of the optimised Linux
# builds: each goes into a section of its own, and the linker drops the sections never reached.
# The stripped program stays under 1 MB with every picture embedded. (Windows keeps the MinGW
# linker's defaults; the sanitizer build keeps its instrumentation's sections as they are.)
if(NOT WIN32 AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
endif()

# The release build optimises for size: the windows' code spends its time in Qt, and -O3 made it
# a quarter larger for no measured gain. The reading engine keeps -O3 (engine/CMakeLists.txt).
if(NOT WIN32)
    string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
endif()
