#!/usr/bin/env bash
# The Windows build's start-up under Wine against the Windows text floor, and its sizes: builds
# Tolvenar.exe, startup_bench.exe and floor_text.exe in build-windows (Qt for Windows from
# scripts/windows-qt.sh), runs them interleaved with the Linux launcher on one private X server
# and one Wine server, and writes the results into the Windows block of docs/performance.md.
#
#   bench/windows.sh [RUNS]     RUNS: launches of each program (default 20)
#
# Environment: WARMUP (default 3), LINUX_BUILD_DIR (the launcher's build, default build-bench).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
warmup=${WARMUP:-3}
linux_build=${LINUX_BUILD_DIR:-$root/build-bench}
build=$root/build-windows
doc=$root/docs/performance.md
cd "$root"

TOLVENAR_WINDOWS_QT=$(bash scripts/windows-qt.sh)
export TOLVENAR_WINDOWS_QT
cmake --preset windows >/dev/null
cmake --build --preset windows --target Tolvenar startup_bench floor_text
(cd "$build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
if [ ! -x "$linux_build/bench/bench_launcher" ]; then
    cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$linux_build" --target bench_launcher >/dev/null

work=$(mktemp -d)
mkdir -m 700 "$work/state"
xvfb_pid=
cleanup() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# ---- sizes ------------------------------------------------------------------------------------
installer=$(ls "$build"/Tolvenar-*-win64.exe)
zip=$(ls "$build"/Tolvenar-*-win64.zip)
installer_bytes=$(stat -c %s "$installer")
mkdir "$work/installed"
(cd "$work/installed" && unzip -q "$zip")
installed_bytes=$(find "$work/installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
installed_files=$(find "$work/installed" -type f | wc -l)
program_bytes=$(find "$work/installed" -type f -name Tolvenar.exe -printf '%s\n')
echo "installer: $installer_bytes bytes; installed: $installed_bytes bytes in $installed_files files"

# ---- start-up under Wine ------------------------------------------------------------------------
start_private_display
park_pointer
export DISPLAY=:$display WINEPREFIX=$build/wine-prefix
# One lasting Wine server, its session up before the first launch, as the Windows tests run.
"$build/wine-run.sh" wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver64 -w
/usr/lib/wine/wineserver64 -p
"$build/wine-run.sh" wineboot >/dev/null 2>&1

state="Z:$(echo "$work/state" | tr / '\\')"
echo "== Wine: $runs runs each after $warmup warm-up rounds, interleaved, on :$display"
"$linux_build/bench/bench_launcher" "$runs" "$warmup" "$work/raw.csv" \
    "startup=$build/wine-run.sh $build/bench/startup_bench.exe --state $state" \
    "floor_text=$build/wine-run.sh $build/bench/floor_text.exe" | tee "$work/timings.txt"
median() { awk -v p="$1" -v k="$2" '$1 == p && $2 == k { print $3 }' "$work/timings.txt"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
start_wall=$(median startup wall_us)
text_wall=$(median floor_text wall_us)
start_main=$(median startup main_to_painted_us)
text_main=$(median floor_text main_to_painted_us)
for value in "$start_wall" "$text_wall" "$start_main" "$text_main"; do
    [ -n "$value" ] || { echo "a program reported nothing; see above" >&2; exit 1; }
done

qt=$(basename "$(dirname "$TOLVENAR_WINDOWS_QT")" | sed 's/^qt-\([^-]*\)-.*/\1/')
wine=$(/usr/lib/wine/wine64 --version 2>/dev/null || echo "?")
header="Measured $(date -u '+%Y-%m-%d %H:%M UTC') under $wine on $(nproc) cores; Qt $qt for \
Windows (mingw-w64); load average $(cut -d' ' -f1-3 /proc/loadavg) at the end. $runs launches of \
each program, interleaved, after $warmup warm-up rounds; medians. Wall time runs from the \
launch of Wine to the process's end, so it includes Wine's own start of each program."
table=$(
    cat <<TABLE
| Measure | Tolvenar.exe | Floor | Ratio |
|---|---|---|---|
| Start-up under Wine, launch to input window painted (whole process); text floor | $(ms "$start_wall") | $(ms "$text_wall") | $(ratio "$start_wall" "$text_wall") |
| Start-up under Wine, main() to input window painted; text floor | $(ms "$start_main") | $(ms "$text_main") | $(ratio "$start_main" "$text_main") |
| Installer (\`$(basename "$installer")\`) | $installer_bytes bytes | | |
| Installed: $installed_files files, \`Tolvenar.exe\` $program_bytes bytes | $installed_bytes bytes | | |
TABLE
)
echo
echo "$header"
echo
echo "$table"

{ printf '%s\n\n%s\n' "$header" "$table"; } >"$work/results.md"
awk -v block="$work/results.md" '
    /<!-- windows:begin -->/ { print; while ((getline line < block) > 0) print line; skip = 1; next }
    /<!-- windows:end -->/ { skip = 0 }
    !skip { print }
' "$doc" >"$work/doc.md"
cp "$work/doc.md" "$doc"
echo
echo "written to $doc"
