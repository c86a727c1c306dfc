#!/usr/bin/env bash
# The Windows program under Wine, on the X server of the test run ($DISPLAY), in the build's Wine
# prefix: --version, --help and a refused option answer on the caller's output; the input
# window appears and the settings key is written in the registry; --version still answers while
# the program runs; a second start shows "Application is already running" and ends when it is
# closed; after kill -9 of the first a new start shows its input window. The version record,
# --version and the window title name the same version.
# Usage: windows_program.sh WINE_RUN TOLVENAR_EXE VERSION WINDRES
set -euo pipefail
run=${1:?wine-run.sh of the build} program=${2:?Tolvenar.exe} version=${3:?version}
windres=${4:?the MinGW windres}
[[ -n ${DISPLAY:-} ]] || { echo "FAIL: no X display; scripts/windows.sh runs these tests" >&2; exit 1; }
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/program.log ]] && head -c 2000 "$work/program.log" >&2
    exit 1
}

# shellcheck source=../../test_support/test_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/test_tools.sh"
need_tools xdotool iconv
# Waits up to about 60 s (Wine starts slowly) for `count_titled` windows titled $1.
wait_count() {
    local i
    for ((i = 0; i < 300; i++)); do
        [[ $(count_titled "$1") -eq $2 ]] && return 0
        sleep 0.2
    done
    return 1
}
wait_exit() {
    local i
    for ((i = 0; i < 300; i++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}
launch() {
    "$run" "$program" >>"$work/program.log" 2>&1 &
    launched=$!
    pids+=("$launched")
}

# 1. The command line, answered on the caller's output with no window.
out=$("$run" "$program" --version) || fail "--version ended with $?"
[[ $out == "Tolvenar $version" ]] || fail "--version printed '$out'"
out=$("$run" "$program" --help) || fail "--help ended with $?"
[[ $out == *"Usage: Tolvenar.exe [OPTION]"* && $out == *'HKEY_CURRENT_USER\Software\Tolvenar\Tolvenar.'* ]] ||
    fail "--help printed '$out'"
status=0
"$run" "$program" --bogus >"$work/out.txt" 2>"$work/err.txt" || status=$?
((status == 2)) || fail "--bogus ended with $status"
grep -q "Unknown option 'bogus'" "$work/err.txt" || fail "--bogus said '$(cat "$work/err.txt")'"
echo "ok: command line"

# The version record of the program file, read back by windres.
"$windres" -i "$program" -O rc >"$work/resources.rc" || fail "windres could not read $program"
for value in FileVersion ProductVersion; do
    grep -qF "VALUE \"$value\", \"$version\"" "$work/resources.rc" ||
        fail "the version record's $value is not $version: $(grep Version "$work/resources.rc")"
done
echo "ok: version record"

# 2. A first start shows the input window and writes the reminder date to the registry.
"$run" reg delete 'HKCU\Software\Tolvenar' /f >/dev/null 2>&1 || true
launch
first=$launched
wait_count "Tolvenar v${version//./\\.}" 1 || fail "the input window did not appear"
"$run" reg export 'HKCU\Software\Tolvenar\Tolvenar' 'Z:'"${work//\//\\}"'\settings.reg' /y >/dev/null ||
    fail "reg export found no settings key"
iconv -f UTF-16LE -t UTF-8 "$work/settings.reg" >"$work/settings.txt"
grep -qF '[HKEY_CURRENT_USER\Software\Tolvenar\Tolvenar\Settings]' "$work/settings.txt" ||
    fail "no Settings subkey: $(cat "$work/settings.txt")"
# "Duration" in the setting-text transform, holding a date.
grep -qF '"™ÊÇ¶É¾ÄÃ"="' "$work/settings.txt" || fail "no reminder date: $(cat "$work/settings.txt")"
echo "ok: input window shown, settings key written"

out=$("$run" "$program" --version) || fail "--version beside a running program ended with $?"
[[ $out == "Tolvenar $version" ]] || fail "--version beside a running program printed '$out'"
echo "ok: --version takes no lock"

# 3. A second start says the program is running and ends when its message is closed.
launch
second=$launched
wait_count "Tolvenar" 1 || fail "the second start showed no message"
kill -0 "$second" 2>/dev/null || fail "the second start ended before its message was closed"
# Wine may give a window a new X window just after showing it, and a key sent to the old one
# fails with BadWindow: find the message anew for each try.
for ((try = 0; try < 20; try++)); do
    message=$(windows_titled "Tolvenar" | head -n 1)
    if [[ -n $message ]]; then
        xdotool windowactivate --sync "$message" >/dev/null 2>&1 || true
        xdotool key --window "$message" Return 2>/dev/null || true
    fi
    for ((i = 0; i < 10; i++)); do
        kill -0 "$second" 2>/dev/null || break 2
        sleep 0.2
    done
done
wait_exit "$second" || fail "the second start did not end after its message"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
[[ $(count_titled "Tolvenar v${version//./\\.}") -eq 1 ]] || fail "the first instance lost its window"
echo "ok: second start refused"

# 4. A killed first instance leaves nothing that blocks a new start.
kill -9 "$first"
wait_exit "$first" || fail "kill -9 did not end the first instance"
wait_count "Tolvenar v${version//./\\.}" 0 || fail "the killed instance's window stayed"
launch
wait_count "Tolvenar v${version//./\\.}" 1 || fail "no input window after the first was killed"
[[ $(count_titled "Tolvenar") -eq 0 ]] || fail "a start after kill -9 was refused"
echo "ok: start after kill -9"
