#!/usr/bin/env bash
# Links without a browser and very large input, on the real program under a private Xvfb:
# - with a recording stand-in for xdg-open on PATH, the Donate menu (Alt+D) and a click on the
#   discussion-board label reach the launcher, and the address never shows in the program's
#   output; with a launcher that records and then fails, as xdg-open does where no browser is
#   set, and with no launcher on PATH at all, the same two show nothing, print nothing and the
#   window still answers a reading request;
# - a 1 MiB name pasted through the name box's context menu leaves a prefix of it in the box,
#   and the reading is still given;
# - a 1 MiB message pasted into the refer-a-friend form makes "Refer A Friend Now" say
#   "Your Referral Is Too Long To Send" and open nothing; a short message then opens the page.
# Usage: real_window_input_faults.sh PROGRAM
# Skipped (exit 77), or failed where every test must run, when Xvfb, xdotool, xclip or xwininfo
# and xprop (x11-utils) are missing.
set -euo pipefail

program=${1:?usage: real_window_input_faults.sh PROGRAM}
source "$(dirname "${BASH_SOURCE[0]}")/real_window_common.sh"
need_tools Xvfb xdotool xclip xwininfo xprop
start_display
use_user_folders "$work/user"
launches=0 faults=0

# The stand-in launcher appends each address it is given, one a line, and, like a chatty
# browser, names it on its output too, which must not reach the program's.
mkdir -p "$work/launcher" "$work/no-launcher"
opened=$work/opened.txt
: >"$opened"
cat >"$work/launcher/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$opened'
echo "opening \$*"
echo "cannot open \$*" >&2
EOF
# The failing one records the address too, then says what xdg-open says with no browser set.
mkdir -p "$work/failing-launcher"
cat >"$work/failing-launcher/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$opened'
echo "xdg-open: no method available for opening '\$*'" >&2
exit 3
EOF
chmod 755 "$work/launcher/xdg-open" "$work/failing-launcher/xdg-open"
with_launcher=$work/launcher:/usr/bin:/bin
with_failing_launcher=$work/failing-launcher:/usr/bin:/bin
without_launcher=$work/no-launcher
opened_count() { wc -l <"$opened"; }
opened_more_than() { (($(opened_count) > $1)); }

# Milliseconds since the epoch, for the figures printed (nothing is judged by them).
now_ms() { date +%s%3N; }

start() {
    PATH=$2 launch "$1"
    launches=$((launches + 1))
    expect_silent_start "$1"
    main=$(window_of_width "$input_width")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    menu_bar=$((HEIGHT - 281))
}
# The two links of the input window: Donate from the keyboard, the discussion-board label by
# a click at its centre.
use_links() {
    focus "$main"
    keys alt+d
    timeout 10 xdotool mousemove --window "$main" 248 $((menu_bar + 23)) click 1 ||
        fail "cannot click the label"
}

# 1. A recording launcher: both links reach it, and the program prints no address.
start links_control "$with_launcher"
use_links
wait_for 100 opened_more_than 1 || fail "the links reached the launcher $(opened_count) times"
# The hosts of the two pages, as a pattern: what the program's output must never name.
hosts=$(sed -n 's|^https\?://\([^/]*\).*|\1|p' "$opened" | sort -u | paste -sd '|')
[[ $hosts == *'|'* ]] && grep -q 'donate' "$opened" || fail "unexpected addresses: $(cat "$opened")"
message_box_shown && fail "a link showed a message"
kill_program "$launched"
grep -qiE "$hosts|donate" "$work/links_control.log" && fail "the program printed an address"
echo "ok: links reach the launcher: $(tr '\n' ' ' <"$opened")"

# 2. A launcher that fails: each link reaches it once, and nothing is shown or printed; the
#    window answers.
start failing_launcher "$with_failing_launcher"
: >"$opened"
use_links
faults=$((faults + 1))
wait_for 100 opened_more_than 1 || fail "the links reached the failing launcher $(opened_count) times"
request_reading failing_launcher
kill_program "$launched"
[[ $(opened_count) -eq 2 ]] || fail "two links opened $(opened_count) times: $(cat "$opened")"
grep -qiE "$hosts|donate|no method" "$work/failing_launcher.log" &&
    fail "the program printed: $(grep -iE "$hosts|donate|no method" "$work/failing_launcher.log")"
echo "ok: links with a failing launcher show nothing and print nothing"

# 3. No launcher on PATH at all (nothing there can record an opening, so only what the user
#    sees and the program prints is checked): nothing shown, nothing printed, the window answers.
start no_launcher "$without_launcher"
use_links
faults=$((faults + 1))
before=$(now_ms)
request_reading no_launcher
echo "figure: reading shown $(($(now_ms) - before)) ms after two links without a launcher"
kill_program "$launched"
grep -qiE "$hosts|donate" "$work/no_launcher.log" &&
    fail "the program printed an address: $(grep -iE "$hosts|donate" "$work/no_launcher.log")"
echo "ok: links without a launcher do nothing and print nothing"

# Puts the file $1 on the clipboard, owned by xclip for as long as the test needs it.
own_clipboard() {
    xclip -selection clipboard -quiet -i "$1" >/dev/null 2>&1 &
    clipboard_owner=$!
    pids+=("$clipboard_owner")
    clipboard_holds() { [[ $(xclip -selection clipboard -o 2>/dev/null | head -c 64) == "$(head -c 64 "$1")" ]]; }
    wait_for 100 clipboard_holds "$1" || fail "xclip does not own the clipboard"
}
clipboard_text() { timeout 20 xclip -selection clipboard -o 2>/dev/null || true; }

# 4. A 1 MiB name pasted through the context menu (Ctrl+V is refused as a typed key).
mebibyte=$((1 << 20))
# Random text of exactly 1 MiB from the characters $1 ("head" ends the pipe early on purpose).
random_text() {
    head -c $((mebibyte * 8)) /dev/urandom | tr -dc "$1" | head -c "$mebibyte" >"$2" || true
    [[ $(wc -c <"$2") -eq $mebibyte ]] || fail "could not make $2"
}
random_text 'a-zA-Z' "$work/name.txt"
start large_name "$with_launcher"
focus "$main"
own_clipboard "$work/name.txt"
before=$(now_ms)
keys Menu
wait_for 50 menu_open "$launched" || fail "the name box's context menu did not open"
keys p
faults=$((faults + 1))
wait_for 50 no_menu_open "$launched" || fail "the context menu stayed open after Paste"
# The whole box, selected from the end with Shift+Home, copied through the context menu.
keys shift+Home Menu
wait_for 50 menu_open "$launched" || fail "the name box's context menu did not open again"
keys c
# Copying hands the clipboard to the program, and xclip ends.
wait_for 100 has_ended "$clipboard_owner" || fail "the copy from the name box did not happen"
box=$(clipboard_text)
echo "figure: pasted and copied back in $(($(now_ms) - before)) ms; the box holds ${#box} of $mebibyte characters"
[[ $(<"$work/name.txt") == "$box" ]] ||
    fail "the name box does not hold the whole pasted name (${#box} of $mebibyte characters)"
before=$(now_ms)
keys End
request_reading large_name
echo "figure: reading shown $(($(now_ms) - before)) ms after the large name"
kill_program "$launched"
echo "ok: a 1 MiB name pasted, reading given"

# 5. A 1 MiB message in the refer-a-friend form: a clear message, nothing opened; a short
#    message then opens the referral page.
random_text 'a-zA-Z &=#%\n' "$work/message.txt"
start large_message "$with_launcher"
: >"$opened"
focus "$main"
keys alt+f
wait_for 50 menu_open "$launched" || fail "the File menu did not open"
keys x
wait_for 100 has_window_of_width "$nag_width" || fail "leaving showed no refer-a-friend window"
nag=$(window_of_width "$nag_width")
focus "$nag"
# The boxes by their centres: name, e-mail, friend's name, friend's e-mail; the message box
# lies out of view and follows the friend's name in the tab order.
click_at() { timeout 10 xdotool mousemove --window "$nag" "$1" "$2" click 1 || fail "cannot click"; }
click_at 125 249
typed Ann
click_at 365 249
typed ann@example.org
click_at 365 273
typed bob@example.net
click_at 125 273
typed Bob
keys Tab
own_clipboard "$work/message.txt"
before=$(now_ms)
keys ctrl+a ctrl+v alt+n
faults=$((faults + 1))
wait_for 200 message_box_shown || fail "the 1 MiB referral showed no message"
echo "figure: message shown $(($(now_ms) - before)) ms after pasting 1 MiB and sending"
# Which message it is cannot be read through X; the same form with only the message shortened
# is sent below, so this one is the message about the length.
focus "$(windows_titled 'Tolvenar' | head -n 1)"
keys Return
no_message_box() { ! message_box_shown; }
wait_for 100 no_message_box || fail "the message did not close"
[[ $(opened_count) -eq 0 ]] || fail "the 1 MiB referral opened: $(head -c 300 "$opened")"

# The same form with a short message opens the page once.
focus "$nag"
click_at 125 273
keys Tab ctrl+a
typed 'Try this'
keys alt+n
wait_for 100 opened_more_than 0 || fail "the short referral opened nothing"
message_box_shown && fail "the short referral showed a message"
grep -q 'taf3=Try%20this&' "$opened" || fail "unexpected referral address: $(cat "$opened")"
echo "ok: a 1 MiB message is refused with a message, a short one is sent"

# The form's Exit still ends the program.
focus "$nag"
keys alt+x
wait_for 100 has_ended "$launched" || fail "Exit did not end the program"
echo "PASS: input faults; launches: $launches, faults injected: $faults"
