#!/usr/bin/env bash
# Launch faults on the real program under a private Xvfb: 20 rounds of 50 launches at once
# leave exactly one instance each, the others refusing with their message and ending once it
# is closed; 20 rounds of kill -9 (at start-up or once the window shows) are each followed by a
# normal start, and the settings survive them; a lock file left behind with garbage, with a
# live process id, as a directory, as a dangling link or unreadable lets the program start.
# Usage: real_window_launch_faults.sh PROGRAM
# The delays before the early kills are drawn from a seed that the run prints; set
# TOLVENAR_KILL_DELAY_SEED to that number to replay a run with the same delays.
# Skipped (exit 77), or failed where every test must run, when Xvfb, xdotool or setpriv is
# missing.
set -euo pipefail

program=${1:?usage: real_window_launch_faults.sh PROGRAM}
source "$(dirname "${BASH_SOURCE[0]}")/real_window_common.sh"
need_tools Xvfb xdotool setpriv
start_display
# The early kills' delays (part 2) come from this seed.
seed=${TOLVENAR_KILL_DELAY_SEED:-$RANDOM}
[[ $seed =~ ^[0-9]+$ ]] || fail "TOLVENAR_KILL_DELAY_SEED is not a number: $seed"
RANDOM=$seed
echo "kill delays drawn from seed $seed (TOLVENAR_KILL_DELAY_SEED=$seed replays them)"

launches=0 faults=0
counted_launch() {
    launch "$1"
    launches=$((launches + 1))
}
alive_of() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && echo "$pid"
    done
    return 0
}

# 1. Fifty launches at once, twenty times: one input window and 49 refusals each time.
use_user_folders "$work/crowd"
for round in $(seq 20); do
    group=()
    for _ in $(seq 50); do
        counted_launch crowd
        group+=("$launched")
    done
    all_shown() { (($(count_titled 'Tolvenar') + $(count_titled 'Tolvenar v1\.0') >= 50)); }
    wait_for 300 all_shown || true
    inputs=$(count_titled 'Tolvenar v1\.0') refusals=$(count_titled 'Tolvenar')
    ((inputs == 1 && refusals == 49)) ||
        fail "round $round: $inputs input windows and $refusals refusals of 50 launches"
    winner=$(timeout 10 xdotool getwindowpid "$(windows_titled 'Tolvenar v1\.0')")
    for window in $(windows_titled 'Tolvenar'); do
        timeout 10 xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
    done
    only_winner_left() { [[ $(alive_of "${group[@]}") == "$winner" ]]; }
    wait_for 200 only_winner_left ||
        fail "round $round: still running: $(alive_of "${group[@]}" | wc -l), winner $winner"
    kill_program "$winner"
    faults=$((faults + 1))
done
echo "ok: 20 rounds of 50 launches at once, one instance each"

# 2. kill -9 and relaunch, twenty times: odd rounds kill once the input window shows, even
#    rounds within the first 0.3 s of start-up, while the settings may be being written.
use_user_folders "$work/killed"
for round in $(seq 20); do
    counted_launch killed
    victim=$launched
    if ((round % 2 == 1)); then
        expect_silent_start "launch $round after kill -9"
    else
        delay=0.$((RANDOM % 4))
        echo "round $round: kill -9 after $delay s"
        sleep "$delay"
    fi
    kill_program "$victim"
    faults=$((faults + 1))
    no_input_window() { ! has_window_of_width "$input_width"; }
    wait_for 50 no_input_window || fail "round $round: the killed instance's window stayed"
done
counted_launch killed
expect_silent_start "start after 20 kills"
request_reading "start after 20 kills"
grep -q '^\[Settings\]' "$XDG_CONFIG_HOME/Tolvenar/Tolvenar.conf" ||
    fail "the settings file lost its section after the kills"
kill_program "$launched"
echo "ok: 20 kills, each followed by a normal start"

# 3. A lock file left behind: the program starts; where the file can still be locked, a
#    second launch is refused.
lock_garbage() { head -c 4096 /dev/urandom >"$1"; }
lock_live_pid() { echo "$$" >"$1"; }
lock_directory() { mkdir "$1"; }
lock_dangling_link() { ln -s "$work/nowhere/Tolvenar.lock" "$1"; }
lock_unreadable() { echo "$$" >"$1" && chmod 000 "$1"; }
# case, whether a second launch is still refused, user to run as
lock_cases=(
    "lock_garbage yes"
    "lock_live_pid yes"
    "lock_directory yes"
    "lock_dangling_link no"
    "lock_unreadable no 65534"
)
for entry in "${lock_cases[@]}"; do
    read -r name guarded user <<<"$entry"
    as_user=${user:-}
    use_user_folders "$work/$name" "$as_user"
    lock=$XDG_RUNTIME_DIR/Tolvenar.lock
    if [[ -n $as_user && $(id -u) -eq 0 ]]; then
        setpriv --reuid="$as_user" --regid="$as_user" --clear-groups -- \
            bash -c "$(declare -f "$name"); $name '$lock'"
    else
        "$name" "$lock"
    fi
    faults=$((faults + 1))
    counted_launch "$name"
    first=$launched
    expect_silent_start "$name"
    request_reading "$name"
    if [[ $guarded == yes ]]; then
        counted_launch "$name"
        second=$launched
        wait_for 200 message_box_shown || fail "$name: a second launch was not refused"
        focus "$(windows_titled 'Tolvenar' | head -n 1)"
        keys Return
        wait_for 100 has_ended "$second" || fail "$name: the refused launch did not end"
    fi
    has_ended "$first" && fail "$name: the first instance ended"
    kill_program "$first"
    as_user=
done
echo "ok: ${#lock_cases[@]} kinds of leftover lock file"

echo "PASS: launch faults; launches: $launches, faults injected: $faults"
