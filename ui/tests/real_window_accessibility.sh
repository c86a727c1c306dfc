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
[[ -x $launcher ]] || { echo "SKIP: $launcher is not installed"; exit 77; }
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

# shellcheck source=real_window_common.sh
source "$here/real_window_common.sh"
need_tools Xvfb xdotool dbus-daemon

"$dump" --reading 20 1 1990 >"$work/reading.json" || fail "catalogue_dump gave no reading"

start_display
use_user_folders "$work/user"
unset AT_SPI_BUS_ADDRESS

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

# One pyatspi session per process: each look at the windows is a process of its own.
look() { timeout 60 "$python" "$here/real_window_accessibility.py" "$@"; }

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
wait_for 200 has_window_of_width "$input_width" || fail "the input window did not appear"
main=$(window_of_width "$input_width")
look input || fail "the input window as a screen reader reads it"

# The reading from the keyboard alone: names, 20 January, then Tab to cmdNext and Space.
enter_ada_lovelace_20_january "$main"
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
