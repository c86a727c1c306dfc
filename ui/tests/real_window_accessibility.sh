#!/usr/bin/env bash
# The real windows read through the accessibility bus (AT-SPI) on a private X server and a
# private session bus: every input control of the input window has a name; after a 20 January
# reading asked for from the keyboard alone, the display window carries all 31 values of the
# reading (as catalogue_dump gives them) with its pictures named, on each of its three pages,
# which Ctrl+Tab switches.
# Usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP
# Exits 77 (skipped) when Xvfb, xdotool, dbus-daemon, the AT-SPI bus launcher or pyatspi is
# missing.
set -euo pipefail

program=${1:?usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP}
dump=${2:?usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
for tool in Xvfb xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -x $launcher ]] || { echo "SKIP: $launcher is not installed"; exit 77; }
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        # The bus launcher starts the accessibility bus and its registry as its children.
        pkill -P "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/program.log ]] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

"$dump" --reading 20 1 1990 >"$work/reading.json" || fail "catalogue_dump gave no reading"

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_SESSION_TYPE AT_SPI_BUS_ADDRESS

# A session bus of our own, then the accessibility bus on it, before the program starts.
timeout 10 dbus-daemon --session --fork --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid" || fail "dbus-daemon did not start"
pids+=("$(tr -d '[:space:]' <"$work/bus-pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_bus_up() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for 100 a11y_bus_up || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $WIDTH $HEIGHT"
    done
}
window_of_width() {
    windows_titled 'Tolvenar v1\.0' | awk -v w="$1" '$2 == w { print $1; exit }'
}
has_window_of_width() { [[ -n $(window_of_width "$1") ]]; }
focus() { timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"; }
# One pyatspi session per process: each look at the windows is a process of its own.
look() { timeout 60 "$python" "$here/real_window_accessibility.py" "$@"; }

input_width=497 display_width=760

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
wait_for 200 has_window_of_width "$input_width" || fail "the input window did not appear"
main=$(window_of_width "$input_width")
look input || fail "the input window as a screen reader reads it"

# The reading from the keyboard alone: names, 20 January, then Tab to cmdNext and Space.
focus "$main"
xdotool type --delay 30 ada
xdotool key Tab Tab
xdotool type --delay 30 lovelace
xdotool key Tab Tab
for ((day = 1; day < 20; day++)); do
    xdotool key Down
done
xdotool key Tab Tab space
wait_for 100 has_window_of_width "$display_width" || fail "the display window did not appear"
display=$(window_of_width "$display_width")

# Page 2 first; Ctrl+Tab from the tab row goes on to page 0, then page 1.
look display "$work/reading.json" 2 || fail "page 2 of the display window"
focus "$display"
xdotool key Tab
[[ $(look focus) == *page-tab-list* ]] || fail "Tab from Back does not reach the tab row"
for page in 0 1; do
    xdotool key ctrl+Tab
    look display "$work/reading.json" "$page" || fail "page $page of the display window"
done
echo "PASS: the input window and all 31 reading values read through the accessibility bus"
