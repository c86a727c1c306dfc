# Two builds of one commit in two folders give the same program files: in the optimised builds
# without sanitizers (those that packages are made from), every path the compiler records
# (__FILE__, debug information) in our sources and in the moc, uic and rcc files generated into
# the build folder is written as "." instead of the source or build folder. The build folder's
# map comes last, so that it wins when the build folder lies inside the source folder.
# rcc writes each embedded file's time unless SOURCE_DATE_EPOCH is set (scripts/reproducible-build.sh
# sets it to the commit's time), and CPack dates the archives' files the same way.
include_guard(GLOBAL)

if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
# The MinGW linker writes the link time into the PE header unless told not to: 0 instead.
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
