# The Windows installer (NSIS) and a portable zip of the same files: `cpack` in the Windows
# build folder makes Tolvenar-<version>-win64.exe and Tolvenar-<version>-win64.zip.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Tolvenar)
set(CPACK_PACKAGE_FILE_NAME Tolvenar-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolvenar)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tolvenar)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/windows/license.txt)
configure_file(windows/license.txt ${CMAKE_CURRENT_BINARY_DIR}/windows/license.txt @ONLY)

# Our own script (windows/NSIS.template.in): for the current user by default, into
# %LOCALAPPDATA%\Programs\Tolvenar without administrator rights; for all users, into Program
# Files, on its scope page or with /AllUsers. It uninstalls an earlier version, in either scope,
# before copying, waits until the program is closed, and makes the Start-menu shortcut
# Tolvenar\Tolvenar. A 64-bit installer: it reads the 64-bit Program Files and registry.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
# makensis signs the uninstaller before it packs it, and the installer once written, with the
# install tree's command (sign.sh, which leaves them unsigned without a certificate). CPack
# writes the value into its configuration unescaped: its quotes are escaped here.
set(tolvenar_sign_command "bash \\\"${TOLVENAR_SIGN_SCRIPT}\\\" \\\"${TOLVENAR_SIGN_URL}\\\" \\\"%1\\\"")
set(CPACK_NSIS_DEFINES "Target amd64-unicode
  !uninstfinalize '${tolvenar_sign_command}' = 0
  !finalize '${tolvenar_sign_command}' = 0")
set(CPACK_NSIS_PACKAGE_NAME Tolvenar)
set(CPACK_NSIS_DISPLAY_NAME Tolvenar)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon/tolvenar.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon/tolvenar.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://${TOLVENAR_PRODUCT_SITE_HOST}/)
set(CPACK_NSIS_CONTACT ${TOLVENAR_MAINTAINER})
# The uninstaller takes the files and shortcut it installed; the user's settings key
# (HKEY_CURRENT_USER\Software\Tolvenar) stays unless "Remove my settings" is ticked on its
# components page or /RemoveSettings given.
