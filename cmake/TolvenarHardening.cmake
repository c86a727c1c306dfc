# The distribution's hardening flags as dpkg-buildflags gives them (stack protector, fortified
# functions, read-only relocations bound at start-up) on every optimised build, so the package
# is built with them. Not under the sanitizers, whose own checks replace the fortified functions.
# Windows gets the PE equivalents instead: the ELF linker options do not apply there.
option(TOLVENAR_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(TOLVENAR_HARDENED OFF)
if(WIN32)
    if(TOLVENAR_HARDENING AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
        set(TOLVENAR_HARDENED ON)
        # Stack protector and fortified functions, with MinGW's libssp linked in statically so
        # that no further DLL ships; address-space randomisation (64-bit) and no-execute data.
        add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
        add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
        # After every object and library, so that the archive resolves what they use.
        string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -Wl,-Bstatic -lssp -Wl,-Bdynamic")
    endif()
elseif(TOLVENAR_HARDENING AND DPKG_BUILDFLAGS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize"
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
