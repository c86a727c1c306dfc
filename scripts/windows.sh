#!/usr/bin/env bash
# Tolvenar for Windows, from this machine: installs what is missing, builds Qt for Windows once
# (cached per user), cross-builds Tolvenar and its tests with mingw-w64, runs the Windows tests
# under Wine on a private X server, and makes the installer and the zip in build-windows/.
# With TOLVENAR_SIGN_PKCS12 and TOLVENAR_SIGN_PASSWORD (and TOLVENAR_SIGN_TIMESTAMP_URL if
# wanted) it signs the program, its DLLs, the uninstaller and the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${TOLVENAR_SIGN_PKCS12:-} ]]; then
    echo "Unsigned build: TOLVENAR_SIGN_PKCS12 and TOLVENAR_SIGN_PASSWORD are not set"
elif [[ ! -v TOLVENAR_SIGN_PASSWORD ]]; then
    echo "windows.sh: TOLVENAR_SIGN_PKCS12 is set but TOLVENAR_SIGN_PASSWORD is not" >&2
    exit 1
fi
bash scripts/install-deps.sh build windows
TOLVENAR_WINDOWS_QT=$(bash scripts/windows-qt.sh)
export TOLVENAR_WINDOWS_QT
# rcc dates the embedded pictures, and CPack the zip's files, by the commit rather than by the
# checkout and the build (unless SOURCE_DATE_EPOCH is set already): a release rebuilds the same.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
cmake --preset windows
cmake --build --preset windows
(cd build-windows && cpack)
ls -l build-windows/Tolvenar-*-win64.exe build-windows/Tolvenar-*-win64.zip

# One X server and one Wine server for the whole run, so that each test's Wine start is quick;
# both end with the run.
export WINEPREFIX="$PWD/build-windows/wine-prefix"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -e
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    # The prefix is made, and its server gone, before the lasting server starts: a prefix made
    # under a lasting server is not ready when the first program runs.
    build-windows/wine-run.sh wineboot --init > /dev/null 2>&1
    /usr/lib/wine/wineserver64 -w
    /usr/lib/wine/wineserver64 -p
    trap "/usr/lib/wine/wineserver64 -k || true" EXIT
    # The session of the lasting server (services, desktop) is up before the first test.
    build-windows/wine-run.sh wineboot > /dev/null 2>&1
    ctest --preset windows'
