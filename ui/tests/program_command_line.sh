#!/usr/bin/env bash
# The real program's command line with no display at all: --help and --version answer on
# standard output and exit 0, an unknown option is refused with status 2; none of them opens a
# window, takes the single-instance lock or writes settings.
# Usage: program_command_line.sh PROGRAM VERSION
set -euo pipefail
program=${1:?usage: program_command_line.sh PROGRAM VERSION}
version=${2:?usage: program_command_line.sh PROGRAM VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -m 700 "$work/runtime" "$work/config" "$work/home"
# No display of any kind: a program that opened a window would fail to start.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
        LC_ALL=C.UTF-8 timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
}

# arguments | status | first line of standard output | standard error holds
cases=(
    "--help|0|Usage: tolvenar [OPTION]|"
    "-h|0|Usage: tolvenar [OPTION]|"
    "--version|0|Tolvenar $version|"
    "-v|0|Tolvenar $version|"
    "-platform xcb --version|0|Tolvenar $version|"
    "--bogus|2||tolvenar: Unknown option 'bogus'."
    "--version reading.txt|2||tolvenar: unexpected argument 'reading.txt'."
)
for case in "${cases[@]}"; do
    IFS='|' read -r arguments status first error <<<"$case"
    read -ra words <<<"$arguments"
    set +e
    run "${words[@]}"
    got=$?
    set -e
    [[ $got -eq $status ]] || fail "tolvenar $arguments: exit status $got, expected $status"
    [[ $(head -n 1 "$work/out") == "$first" ]] ||
        fail "tolvenar $arguments: standard output starts '$(head -n 1 "$work/out")'"
    if [[ -z $error ]]; then
        [[ ! -s $work/err ]] || fail "tolvenar $arguments: standard error: $(cat "$work/err")"
    else
        grep -qxF "$error" "$work/err" || fail "tolvenar $arguments: standard error: $(cat "$work/err")"
    fi
done
# The help names both options.
run --help
grep -q -- '--version' "$work/out" || fail "--help does not name --version"

[[ -z $(ls -A "$work/runtime") ]] || fail "a lock file was made: $(ls -A "$work/runtime")"
[[ -z $(ls -A "$work/config") ]] || fail "settings were written: $(ls -A "$work/config")"
echo "PASS: --help, --version and refusals answered without a display, a lock or settings"
