#!/usr/bin/env bash
# A reading through the real windows on a private X server: names typed, 20 January picked, the
# reading asked for; the display window opens at its size and the clipboard that another program
# owned is empty; Back brings the input window with its entries; leaving shows the
# refer-a-friend window, whose Exit ends the program with status 0 (in a sanitizer build, after
# a leak check that finds nothing).
# Usage: real_window_reading.sh PROGRAM [SCREENSHOT_FOLDER]
# Skipped (exit 77), or failed where every test must run, when Xvfb, xdotool, xclip or xwininfo
# and xprop (x11-utils) are missing.
set -euo pipefail

program=${1:?usage: real_window_reading.sh PROGRAM [SCREENSHOT_FOLDER]}
shots=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=real_window_common.sh
source "$here/real_window_common.sh"
need_tools Xvfb xdotool xclip xwininfo xprop
start_display
use_user_folders "$work/user"

no_window_of_width() { [[ -z $(window_of_width "$1") ]]; }
no_message_box() { [[ -z $(windows_titled 'Tolvenar') ]]; }
shoot() {
    [[ -n $shots ]] || return 0
    mkdir -p "$shots"
    import -window "$1" "$shots/$2.png" 2>/dev/null || echo "no screenshot $2" >&2
}

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for 200 has_window_of_width "$input_width" || fail "the input window did not appear"
main=$(window_of_width "$input_width")

enter_ada_lovelace_20_january "$main"

# Another program owns the clipboard just before the request.
printf 'owned by another program' | xclip -selection clipboard -quiet -i >/dev/null 2>&1 &
pids+=($!)
clipboard_owned() { [[ $(xclip -selection clipboard -o 2>/dev/null) == 'owned by another program' ]]; }
wait_for 50 clipboard_owned || fail "xclip does not own the clipboard"

# cmdNext is two Tabs further on (past the year list); Space presses it.
xdotool key Tab Tab space
wait_for 100 has_window_of_width "$display_width" || fail "the display window did not appear"
display=$(window_of_width "$display_width")
no_message_box || fail "a message box appeared instead of the reading"
wait_for 50 no_window_of_width "$input_width" || fail "the input window is still shown"
eval "$(xdotool getwindowgeometry --shell "$display")"
((HEIGHT >= 566 && HEIGHT <= 566 + 40)) || fail "display window is ${WIDTH}x$HEIGHT"
clipboard_empty() { [[ -z $(xclip -selection clipboard -o 2>/dev/null) ]]; }
wait_for 50 clipboard_empty || fail "the clipboard still holds: $(xclip -selection clipboard -o)"

# The three pages; the tab row lies 24 pixels below the menu bar.
menu_bar=$((HEIGHT - 566))
shoot "$display" page2-rune-stone
xdotool mousemove --window "$display" 54 $((menu_bar + 36)) click 1
sleep 0.3
shoot "$display" page0-sun-sign
xdotool mousemove --window "$display" 177 $((menu_bar + 36)) click 1
sleep 0.3
shoot "$display" page1-yoga

# Back (Alt+B): the input window returns and the display window goes.
focus "$display"
xdotool key alt+b
wait_for 100 has_window_of_width "$input_width" || fail "Back did not bring the input window"
wait_for 50 no_window_of_width "$display_width" || fail "the display window stayed after Back"
wait_for 20 no_window_of_width "$nag_width" || fail "the refer-a-friend window shows after Back"

# The entries were kept: a second request through cmdNext is accepted as it stands.
main=$(window_of_width "$input_width")
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 385 $((HEIGHT - 281 + 200)) click 1
wait_for 100 has_window_of_width "$display_width" ||
    fail "the second request was not accepted (entries lost?)"
no_message_box || fail "a message box appeared on the second request"
display=$(window_of_width "$display_width")

# Exit from the display window's File menu: the refer-a-friend window, not the input window.
focus "$display"
xdotool key alt+f
wait_for 50 menu_open "$program_pid" || fail "the File menu did not open"
xdotool key x
wait_for 100 has_window_of_width "$nag_width" || fail "exit did not show the refer-a-friend window"
wait_for 50 no_window_of_width "$display_width" || fail "the display window stayed after Exit"
no_window_of_width "$input_width" || fail "the input window reappeared on exit"
shoot "$(window_of_width "$nag_width")" refer-a-friend

# Its Exit button (Alt+X) ends the program.
focus "$(window_of_width "$nag_width")"
xdotool key alt+x
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 100 program_ended || fail "the program is still running after the refer-a-friend Exit"
# It ends with status 0; a sanitizer build checks for leaks first, and a leak ends it with 1.
wait "$program_pid" || fail "the program ended with status $?"
echo "PASS: reading, clipboard, Back and exit through the real windows"
