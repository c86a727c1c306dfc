#!/usr/bin/env bash
# Saves a PNG of each window as the Windows build draws it, under Wine at 100 % and 150 %
# (LogPixels 96 and 144), into docs/screenshots/windows/100 and .../150. Uses the Windows build
# that scripts/windows.sh makes in build-windows; the prefix's LogPixels is set back to 96.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/windows}
[ -x build-windows/wine-run.sh ] || { echo "run scripts/windows.sh first" >&2; exit 1; }
cmake --build build-windows --target screenshots
export WINEPREFIX="$PWD/build-windows/wine-prefix"
mkdir -p "$out/100" "$out/150"
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    set -euo pipefail
    run=build-windows/wine-run.sh
    server=/usr/lib/wine/wineserver64
    dpi() {
        "$run" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$1" /f \
            >/dev/null 2>&1
        "$server" -w
    }
    trap "dpi 96" EXIT
    for scale in 100:96 150:144; do
        dpi "${scale#*:}"
        folder="Z:$(cd "$1/${scale%%:*}" && pwd | tr / "\\\\")"
        "$run" build-windows/tools/screenshots/screenshots.exe "$folder" 2>/dev/null
        "$server" -w
    done' bash "$out"
