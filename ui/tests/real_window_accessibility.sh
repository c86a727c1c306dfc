#!/usr/bin/env bash
# The real windows read through the accessibility bus (AT-SPI) on a private X server and a
# private session bus: every input control of the input window has a name; after a 20 January
# reading asked for from the keyboard alone, the display window carries all 31 values of the
# reading (as catalogue_dump gives them) with its pictures named, on each of its three pages,
# which Ctrl+Tab switches.
# Usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP
# Skipped (exit 77), or failed where every test must run, when Xvfb, xdotool, dbus-daemon, the
# AT-SPI bus launcher or pyatspi is missing.
set -euo pipefail

program=${1:?usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP}
dump=${2:?usage: real_window_accessibility.sh PROGRAM CATALOGUE_DUMP}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=real_window_common.sh
source "$here/real_window_common.sh"
need_accessibility_tools
need_tools Xvfb xdotool dbus-daemon

"$dump" --reading 20 1 1990 >"$work/reading.json" || fail "catalogue_dump gave no reading"

start_display
use_user_folders "$work/user"

start_accessibility_bus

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
