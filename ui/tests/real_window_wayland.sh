#!/usr/bin/env bash
# The real program as a native Wayland client, on a private headless Weston and a private
# session bus, driven through the accessibility bus (no keyboard or pointer can be faked on
# Wayland): the input window at start-up with nothing on standard error and the settings under
# their own name, the single-instance message of a second start, a reading (all its values read
# on the display window, as catalogue_dump gives them) and Back, the About window, and the
# refer-a-friend window on exit, whose Exit ends the program.
# Usage: real_window_wayland.sh PROGRAM CATALOGUE_DUMP
# Skipped (exit 77), or failed where every test must run, when weston, Qt's Wayland platform,
# dbus-daemon, the AT-SPI bus launcher or pyatspi is missing.
set -euo pipefail

program=${1:?usage: real_window_wayland.sh PROGRAM CATALOGUE_DUMP}
dump=${2:?usage: real_window_wayland.sh PROGRAM CATALOGUE_DUMP}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=real_window_common.sh
source "$here/real_window_common.sh"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    skip_test "Qt's Wayland platform (qt6-wayland) is not installed"
need_accessibility_tools
need_tools weston dbus-daemon dbus-send
"$dump" --reading 1 1 1900 >"$work/reading.json" || fail "catalogue_dump gave no reading"

use_user_folders "$work/user"
unset DISPLAY AT_SPI_BUS_ADDRESS BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland
export WAYLAND_DISPLAY=tolvenar-test

# Weston without a screen, a GPU or input devices; its socket in the user's runtime folder.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --no-config \
    --idle-time=0 --socket="$WAYLAND_DISPLAY" --log="$work/weston.txt" >/dev/null 2>&1 &
pids+=($!)
wait_for 100 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || {
    cat "$work/weston.txt" >&2
    fail "weston did not start"
}

start_accessibility_bus

# One pyatspi session per process: each step is a process of its own, with bounded waits.
drive() { timeout 60 "$python" "$here/real_window_wayland.py" "$@"; }

# Start-up: the input window, nothing on standard error, the settings under their own name.
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
drive shown input || fail "the input window did not appear"
drive gone message || fail "a message box appeared at start"
[[ -f $XDG_CONFIG_HOME/Tolvenar/Tolvenar.conf ]] || fail "no settings in Tolvenar/Tolvenar.conf"
[[ ! -e $XDG_CONFIG_HOME/tolvenar ]] || fail "settings were written under the command's name"

# A second start shows the one message and ends on its OK; the first keeps its window. The
# protocol log shows the windows carry the desktop entry's id, which finds their icon.
WAYLAND_DEBUG=client "$program" >"$work/second.txt" 2>&1 &
second_pid=$!
pids+=("$second_pid")
drive shown message || fail "the second start showed no message"
drive press message OK || fail "the message has no OK button"
wait_for 100 has_ended "$second_pid" || fail "the second start did not end after OK"
wait "$second_pid" || fail "the second start ended with status $?"
grep -q 'set_app_id("net.orlenta.Tolvenar")' "$work/second.txt" ||
    fail "the message's window does not carry the id net.orlenta.Tolvenar"
drive shown input || fail "the first instance lost its input window"

# A reading: the names filled in, 1 January 1900 as the lists start, the request pressed.
drive names ADA "" LOVELACE || fail "the name boxes cannot be filled"
drive press input "Get My Tolvenar Reading" || fail "no button to ask for the reading"
drive shown display || fail "the display window did not appear"
drive gone input || fail "the input window stayed with the reading"
drive gone message || fail "a message box appeared with the reading"
timeout 60 "$python" "$here/real_window_accessibility.py" display "$work/reading.json" 2 ||
    fail "the reading's values on the display window"

# Back: the input window returns and the display window goes.
drive press display Back || fail "no Back button on the display window"
drive shown input || fail "Back did not bring the input window"
drive gone display || fail "the display window stayed after Back"
drive gone nag || fail "the refer-a-friend window shows after Back"

# About, from the Help menu, and its OK.
drive menu input "About Software" || fail "no About Software in the menus"
drive shown about || fail "the About window did not appear"
drive press about OK || fail "no OK button on the About window"
drive gone about || fail "the About window stayed after OK"

# Exit from the File menu: the refer-a-friend window, whose Exit ends the program.
drive menu input Exit || fail "no Exit in the menus"
drive shown nag || fail "exit did not show the refer-a-friend window"
drive gone input || fail "the input window stayed on exit"
drive press nag Exit || fail "no Exit button on the refer-a-friend window"
wait_for 100 has_ended "$program_pid" || fail "the program is still running after Exit"
wait "$program_pid" || fail "the program ended with status $?"
# Headless Weston has no seat (no keyboard, no pointer), and a Wayland client may only set the
# clipboard through a seat: Qt says so when the reading empties it. A desktop session always has
# a seat, where the emptying goes through. Anything else on the output is a fault.
grep -vxF "qt.qpa.wayland: Can't set clipboard contents with no wl_seats available" \
    "$work/program.log" >"$work/unexpected.txt" || true
[[ ! -s $work/unexpected.txt ]] || fail "the program wrote: $(cat "$work/unexpected.txt")"
echo "PASS: start-up, the single-instance message, a reading, Back, About and exit on Wayland"
