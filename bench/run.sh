#!/usr/bin/env bash
# Builds the benchmarks in Release, runs the program against its floors and writes the results
# into docs/performance.md.
#
#   bench/run.sh [RUNS]     RUNS: launches of each program for the timings (default 40)
#
# Environment: BUILD_DIR (default build-bench), WARMUP (default 3), REPEAT (clicks per reading
# process, default 5), SKIP_BUILD=1 to use the binaries as they are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-40}
warmup=${WARMUP:-3}
repeat=${REPEAT:-5}
rss_runs=5
doc=$root/docs/performance.md

if [ "${SKIP_BUILD:-0}" != 1 ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVENAR_WERROR=ON >/dev/null
    cmake --build "$build" -j2 --target Tolvenar floor_bare floor_text floor_display \
        bench_launcher startup_bench reading_bench engine_bench engine_tests
fi
bin=$build/bench

work=$(mktemp -d)
state=$work/state # settings store and instance lock of the program benchmarks
mkdir -m 700 "$state"
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# ---- engine ---------------------------------------------------------------------------------
echo "== engine"
engine_ns=$("$build/engine/bench/engine_bench" --benchmark_filter=BM_ProduceReading \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '$1 == "BM_ProduceReading_median" { print $2 }')
if "$build/engine/tests/engine_tests" --gtest_filter='ProduceReading.AllocatesNothing' \
    >"$work/alloc.log" 2>&1; then
    allocations=none
else
    allocations=some
fi
echo "ProduceReading: $engine_ns ns, allocations: $allocations"

# ---- size -----------------------------------------------------------------------------------
cp "$build/ui/tolvenar" "$work/tolvenar"
strip "$work/tolvenar"
size_bytes=$(stat -c %s "$work/tolvenar")
echo "stripped Tolvenar: $size_bytes bytes"

# ---- timings under Xvfb ---------------------------------------------------------------------
start_private_display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$state
park_pointer

echo "== timings: $runs runs each after $warmup warm-up rounds, interleaved, on :$display"
"$bin/bench_launcher" "$runs" "$warmup" "$work/raw.csv" \
    "startup=$bin/startup_bench --state $state" \
    "floor_text=$bin/floor_text" \
    "floor_bare=$bin/floor_bare" \
    "reading=$bin/reading_bench --state $state --repeat $repeat" \
    "floor_display=$bin/floor_display --repeat $repeat" | tee "$work/timings.txt"

# Median of one program's key from the launcher's summary.
median() { awk -v p="$1" -v k="$2" '$1 == p && $2 == k { print $3 }' "$work/timings.txt"; }

echo "== peak RSS at start-up and after one reading (/usr/bin/time -v, median of $rss_runs)"
peak_rss() {
    for _ in $(seq "$rss_runs"); do
        /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
rss_startup=$(peak_rss "$bin/startup_bench" --state "$state")
rss_floor_text=$(peak_rss "$bin/floor_text")
rss_reading=$(peak_rss "$bin/reading_bench" --state "$state" --repeat 1)
rss_floor=$(peak_rss "$bin/floor_display" --repeat 1)
echo "start-up: $rss_startup kB, text floor: $rss_floor_text kB"
echo "reading: $rss_reading kB, floor: $rss_floor kB"

kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

# ---- instruction counts ---------------------------------------------------------------------
echo "== instruction counts (callgrind, offscreen)"
instructions() {
    local out=$1
    shift
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
        >/dev/null 2>"$out.log"
    # The click benchmarks write their click-to-painted spans as parts; the parts add up.
    local parts=("$out") part
    for part in "$out".[0-9]*; do
        if [ -e "$part" ]; then parts+=("$part"); fi
    done
    awk '/^summary:/ { s += $2 } END { print s }' "${parts[@]}"
}
# Median instructions of the click-to-painted spans whose part is named $2, in the parts of $1.
span_instructions() {
    grep -l "^desc: Trigger: Client Request: $2\$" "$1".[0-9]* |
        xargs awk '/^summary:/ { print $2 }' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
ir_startup=$(instructions "$work/startup.callgrind" "$bin/startup_bench" --state "$state")
ir_floor_text=$(instructions "$work/floor_text.callgrind" "$bin/floor_text")
ir_floor=$(instructions "$work/floor_bare.callgrind" "$bin/floor_bare")
ir_reading=$(instructions "$work/reading.callgrind" "$bin/reading_bench" --state "$state")
ir_floor_display=$(instructions "$work/floor_display.callgrind" "$bin/floor_display")
instructions "$work/clicks.callgrind" "$bin/reading_bench" --state "$state" --repeat 5 >/dev/null
instructions "$work/floor_clicks.callgrind" "$bin/floor_display" --repeat 5 >/dev/null
ir_first=$(span_instructions "$work/clicks.callgrind" "first click to painted")
ir_floor_first=$(span_instructions "$work/floor_clicks.callgrind" "first click to painted")
ir_again=$(span_instructions "$work/clicks.callgrind" "click to painted")
ir_floor_again=$(span_instructions "$work/floor_clicks.callgrind" "click to painted")
mkdir -p "$build/bench-results"
cp "$work"/*.callgrind* "$work/raw.csv" "$work/timings.txt" "$build/bench-results/"
echo "start-up: $ir_startup, text floor: $ir_floor_text, bare floor: $ir_floor"
echo "reading: $ir_reading, floor: $ir_floor_display"

# ---- table ----------------------------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# Met when A / B is at most GOAL, judged on the measured values, not on the rounded ratio.
verdict() { awk -v a="$1" -v b="$2" -v g="$3" 'BEGIN { print (a / b <= g) ? "met" : "missed" }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }

start_wall=$(median startup wall_us)
text_wall=$(median floor_text wall_us)
floor_wall=$(median floor_bare wall_us)
start_main=$(median startup main_to_painted_us)
text_main=$(median floor_text main_to_painted_us)
floor_main=$(median floor_bare main_to_painted_us)
read_first=$(median reading first_click_to_painted_us)
floor_first=$(median floor_display first_click_to_painted_us)
read_again=$(median reading click_to_painted_us)
floor_again=$(median floor_display click_to_painted_us)

r_text_wall=$(ratio "$start_wall" "$text_wall")
r_text_main=$(ratio "$start_main" "$text_main")
r_text_ir=$(ratio "$ir_startup" "$ir_floor_text")
r_wall=$(ratio "$start_wall" "$floor_wall")
r_main=$(ratio "$start_main" "$floor_main")
r_ir=$(ratio "$ir_startup" "$ir_floor")
r_first=$(ratio "$read_first" "$floor_first")
r_again=$(ratio "$read_again" "$floor_again")
r_rss=$(ratio "$rss_reading" "$rss_floor")
r_rss_startup=$(ratio "$rss_startup" "$rss_floor_text")
r_ir_reading=$(ratio "$ir_reading" "$ir_floor_display")
r_ir_first=$(ratio "$ir_first" "$ir_floor_first")
r_ir_again=$(ratio "$ir_again" "$ir_floor_again")
engine_ok=$(awk -v ns="$engine_ns" -v a="$allocations" 'BEGIN { print (ns < 50 && a == "none") ? "met" : "missed" }')
size_ok=$(awk -v s="$size_bytes" 'BEGIN { print (s < 1000000) ? "met" : "missed" }')

table=$(
    cat <<EOF
| Measure | Tolvenar | Floor | Ratio | Goal | Result |
|---|---|---|---|---|---|
| Start-up, launch to input window painted (whole process); text floor | $(ms "$start_wall") | $(ms "$text_wall") | $r_text_wall | ≤ 1.0 | $(verdict "$start_wall" "$text_wall" 1.0) |
| Start-up, main() to input window painted; text floor | $(ms "$start_main") | $(ms "$text_main") | $r_text_main | (≤ 1.0) | $(verdict "$start_main" "$text_main" 1.0) |
| Start-up instructions (whole process); text floor | $ir_startup | $ir_floor_text | $r_text_ir | ≤ 1.0 | $(verdict "$ir_startup" "$ir_floor_text" 1.0) |
| Start-up, launch to input window painted (whole process); bare floor | $(ms "$start_wall") | $(ms "$floor_wall") | $r_wall | — | — |
| Start-up, main() to input window painted; bare floor | $(ms "$start_main") | $(ms "$floor_main") | $r_main | — | — |
| Start-up instructions (whole process); bare floor | $ir_startup | $ir_floor | $r_ir | — | — |
| Reading request, click to display painted (first); display floor | $(ms "$read_first") | $(ms "$floor_first") | $r_first | ≤ 1.0 | $(verdict "$read_first" "$floor_first" 1.0) |
| Reading request, click to display painted (again, after Back); display floor | $(ms "$read_again") | $(ms "$floor_again") | $r_again | ≤ 1.0 | $(verdict "$read_again" "$floor_again" 1.0) |
| Peak RSS after one reading; display floor | $rss_reading kB | $rss_floor kB | $r_rss | ≤ 1.05 | $(verdict "$rss_reading" "$rss_floor" 1.05) |
| Peak RSS at start-up; text floor | $rss_startup kB | $rss_floor_text kB | $r_rss_startup | — | — |
| Reading request instructions, click to painted (first); display floor | $ir_first | $ir_floor_first | $r_ir_first | — | — |
| Reading request instructions, click to painted (again, median of 4); display floor | $ir_again | $ir_floor_again | $r_ir_again | — | — |
| Reading instructions (whole process, one reading); display floor | $ir_reading | $ir_floor_display | $r_ir_reading | — | — |
| ProduceReading | $engine_ns ns, allocations: $allocations | | | < 50 ns, none | $engine_ok |
| Stripped executable, every picture embedded | $size_bytes bytes ($(awk -v s="$size_bytes" 'BEGIN { printf "%.1f", s / 1024 }') KiB) | | | < 1 MB (1,000,000 bytes) | $size_ok |
EOF
)

machine="$(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
qt=$(qtpaths6 --qt-version 2>/dev/null || echo "?")
load=$(cut -d' ' -f1-3 /proc/loadavg)
header="Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $machine; Qt $qt; $(uname -sr); load average \
$load at the end. \
$runs launches of each program, interleaved, after $warmup warm-up rounds; timings are \
medians (reading: $repeat clicks per launch). Instruction counts under callgrind with the \
offscreen platform; peak RSS median of $rss_runs."

echo
echo "$header"
echo
echo "$table"

# The results block of docs/performance.md is replaced; the text around it is kept.
mkdir -p "$(dirname "$doc")"
[ -f "$doc" ] || printf '# Performance\n\n<!-- results:begin -->\n<!-- results:end -->\n' >"$doc"
{
    printf '%s\n\n%s\n' "$header" "$table"
} >"$work/results.md"
awk -v block="$work/results.md" '
    /<!-- results:begin -->/ { print; while ((getline line < block) > 0) print line; skip = 1; next }
    /<!-- results:end -->/ { skip = 0 }
    !skip { print }
' "$doc" >"$work/doc.md"
cp "$work/doc.md" "$doc"
echo
echo "written to $doc; raw samples and callgrind files in $build/bench-results"
