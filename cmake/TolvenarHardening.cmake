# The distribution's hardening flags as dpkg-buildflags gives them (stack protector, fortified
# functions, read-only relocations bound at start-up) on every optimised build, so the package
# is built with them. Not under the sanitizers, whose own checks replace the fortified functions.
option(TOLVENAR_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(TOLVENAR_HARDENED OFF)
if(TOLVENAR_HARDENING AND DPKG_BUILDFLAGS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(TOLVENAR_HARDENED ON)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # Only the hardening: optimisation, debug information and paths stay the build type's.
        list(FILTER flags INCLUDE REGEX
             "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-D_FORTIFY_SOURCE|-Wformat|-Werror=format-security|-Wl,-z,(relro|now)$)")
        foreach(flag ${flags})
            if(kind STREQUAL LDFLAGS)
                add_link_options(${flag})
            else()
                add_compile_options(${flag})
            endif()
        endforeach()
    endforeach()
endif()
