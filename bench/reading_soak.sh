#!/usr/bin/env bash
# The resident set of the real program over many readings on a private X server: the reading is
# asked for and Back pressed WARMUP times, then READINGS more times; prints the resident set
# after the warm-up and at the end, and the growth per 1,000 readings.
#
#   bench/reading_soak.sh PROGRAM [READINGS] [WARMUP]     defaults: 1000 readings, 50 warm-up
#
# With SOAK_SMAPS=FOLDER, the process's memory map (/proc/PID/smaps) after the warm-up and at
# the end is saved there as before.smaps and after.smaps, and the mappings whose resident set
# changed are listed.
set -euo pipefail

program=${1:?usage: reading_soak.sh PROGRAM [READINGS] [WARMUP]}
readings=${2:-1000}
warmup=${3:-50}
source "$(dirname "${BASH_SOURCE[0]}")/../ui/tests/real_window_common.sh"
need_tools Xvfb xdotool
start_display
use_user_folders "$work/user"

launch soak
expect_silent_start soak
request_reading soak
no_window_of_width() { ! has_window_of_width "$1"; }

# One cycle: Back (Alt+B) on the display window, then a click on cmdNext of the input window.
cycle() {
    local display main
    display=$(window_of_width "$display_width") || fail "no display window"
    focus "$display"
    keys alt+b
    wait_for 100 has_window_of_width "$input_width" || fail "Back did not bring the input window"
    main=$(window_of_width "$input_width")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" 385 $((HEIGHT - 281 + 200)) click 1
    wait_for 100 has_window_of_width "$display_width" || fail "the reading did not open"
}
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$launched/status"; }

for ((i = 1; i < warmup; i++)); do cycle; done
before=$(resident_kb)
if [ -n "${SOAK_SMAPS:-}" ]; then mkdir -p "$SOAK_SMAPS" && cp "/proc/$launched/smaps" "$SOAK_SMAPS/before.smaps"; fi
for ((i = 0; i < readings; i++)); do cycle; done
after=$(resident_kb)
if [ -n "${SOAK_SMAPS:-}" ]; then
    cp "/proc/$launched/smaps" "$SOAK_SMAPS/after.smaps"
    # Resident kB per mapping (address range and name; the heap, which grows in place, by its
    # name alone), before and after; the changed ones.
    rss_by_mapping() {
        awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "[heap]" ? "- [heap]" : $1 " " ($6 == "" ? "[anon]" : $6) }
             /^Rss:/ { print name, $2 }' "$1" | sort
    }
    join -a1 -a2 -e0 -o 0,1.2,2.2 -j1 \
        <(rss_by_mapping "$SOAK_SMAPS/before.smaps" | awk '{ print $1 "|" $2, $3 }' | sort) \
        <(rss_by_mapping "$SOAK_SMAPS/after.smaps" | awk '{ print $1 "|" $2, $3 }' | sort) |
        awk '$2 != $3 { printf "%+6d kB  %s\n", $3 - $2, $1 }' | sort -n
fi
echo "resident set after $warmup readings: $before kB; after $readings more: $after kB"
echo "growth: $((after - before)) kB over $readings readings," \
    "$(((after - before) * 1000 / readings)) kB per 1,000 readings"
