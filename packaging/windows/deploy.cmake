# The Windows install tree, as Windows programs ship: Tolvenar.exe at the top with the Qt and
# MinGW runtime DLLs beside it and Qt's plugins in the folders Qt looks in next to the program;
# qt.conf keeps Qt's plugin search to that folder.
install(TARGETS Tolvenar RUNTIME DESTINATION .)
install(FILES windows/qt.conf DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${TOLVENAR_MINGW_RUNTIME_DLLS}
        DESTINATION .)
set(plugins ${TOLVENAR_WINDOWS_PLUGINS})
while(plugins)
    list(POP_FRONT plugins folder plugin)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endwhile()

# Qt's and the runtime's DLLs come with their symbol tables: stripped like the program when
# the install strips (as CPack's does). strip writes the time into each PE header it rewrites
# (SOURCE_DATE_EPOCH when set): told 0, so that every program file, Tolvenar.exe included
# (which the install stripped already), carries 0 there, as the linker leaves it.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
        foreach(binary IN LISTS binaries)
            execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=0
                                    \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# Signed last, after stripping, when a certificate is given (TOLVENAR_SIGN_PKCS12, see sign.sh):
# the installer and the zip are made from this tree, so they carry the signed files. The
# signature names the product page; installer.cmake signs the uninstaller and installer alike.
set(TOLVENAR_SIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/sign.sh)
set(TOLVENAR_SIGN_URL https://${TOLVENAR_PRODUCT_SITE_HOST}/)
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\"
                               \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND bash \"${TOLVENAR_SIGN_SCRIPT}\" \"${TOLVENAR_SIGN_URL}\" \${binaries}
                    COMMAND_ERROR_IS_FATAL ANY)")
