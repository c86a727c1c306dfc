#!/usr/bin/env bash
# Starts the real program under its own Xvfb and drives it with xdotool: the input window
# appears; a second launch says "Application is already running" and ends when the message is
# closed, leaving the first running; after kill -9 of the first a new launch starts normally;
# ten launches at once leave exactly one running.
# Usage: real_window_startup.sh /path/to/Tolvenar
set -u
program=${1:?path of the built Tolvenar}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=real_window_common.sh
source "$here/real_window_common.sh"
need_tools Xvfb xdotool
start_display
use_user_folders "$work/user"

# Waits up to about 20 s for `count` windows whose title is exactly `title` (a pattern). A
# search that fails ends the test (count_titled): it never counts as no window.
wait_windows() {
    local title=$1 count=$2
    for _ in $(seq 100); do
        [ "$(count_titled "$title")" -eq "$count" ] && return 0
        sleep 0.2
    done
    return 1
}

wait_exit() {
    local pid=$1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}

alive_count() {
    local n=0
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && n=$((n + 1))
    done
    echo "$n"
}

for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

launch() {
    "$program" >>"$work/program.log" 2>&1 &
    pids+=("$!")
    last=$!
}

# 1. The program starts and shows the input window.
launch
first=$last
wait_windows "Tolvenar v1\.0" 1 || fail "the input window did not appear"
echo "ok: input window shown"

# 2. A second launch shows the message and ends once it is closed; the first keeps running.
launch
second=$last
wait_windows "Tolvenar" 1 || fail "the second launch showed no message"
kill -0 "$second" 2>/dev/null || fail "the second launch ended before its message was closed"
message=$(windows_titled "Tolvenar" | head -n 1)
[ -n "$message" ] || fail "the second launch's message went away"
focus "$message"
keys Return
wait_exit "$second" || fail "the second launch did not end after its message"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
wait_windows "Tolvenar v1\.0" 1 || fail "the first instance lost its window"
echo "ok: second launch refused"

# 3. After kill -9 of the first, a new launch starts normally.
kill -9 "$first"
wait "$first" 2>/dev/null
wait_exit "$first" || fail "kill -9 did not end the first instance"
wait_windows "Tolvenar v1\.0" 0 || fail "the killed instance's window stayed"
launch
third=$last
wait_windows "Tolvenar v1\.0" 1 || fail "no start after a killed instance"
kill -0 "$third" 2>/dev/null || fail "the launch after kill -9 ended"
echo "ok: start after kill -9"
kill -9 "$third"
wait "$third" 2>/dev/null
wait_exit "$third"
wait_windows "Tolvenar v1\.0" 0 || fail "the third instance's window stayed"

# 4. Ten launches at once leave exactly one running.
group=()
for _ in $(seq 10); do
    launch
    group+=("$last")
done
wait_windows "Tolvenar v1\.0" 1 || fail "not exactly one input window after ten launches"
wait_windows "Tolvenar" 9 || fail "not nine refusals after ten launches"
for window in $(windows_titled "Tolvenar"); do
    focus "$window"
    keys Return
done
for _ in $(seq 100); do
    [ "$(alive_count "${group[@]}")" -eq 1 ] && break
    sleep 0.2
done
[ "$(alive_count "${group[@]}")" -eq 1 ] || fail "$(alive_count "${group[@]}") instances left running"
wait_windows "Tolvenar v1\.0" 1 || fail "the remaining instance has no input window"
echo "ok: ten launches leave one running"
echo "1 passed, 0 failed"
