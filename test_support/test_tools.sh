# Shared by the shell tests (sourced, not run): what happens when a tool is missing, and the
# window search that tells "no window" from a tool that did not work.
# The sourcing script defines `fail` (prints its message and exits 1) and a folder `work`.

# Where every test must run (CI sets CI=true, scripts/test.sh sets TOLVENAR_ALL_TESTS_MUST_RUN=1)
# a missing tool fails the test, naming it; someone running one test by hand without the tool
# gets a skip (exit 77, which ctest counts as skipped).
all_tests_must_run() { [[ ${CI:-} == true || ${TOLVENAR_ALL_TESTS_MUST_RUN:-} == 1 ]]; }
skip_test() {
    if all_tests_must_run; then
        echo "FAIL: $* (every test must run here: CI=true or TOLVENAR_ALL_TESTS_MUST_RUN=1)" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip_test "$tool is not installed"
    done
}

# A tool that did not work ends the test, also when it ran inside a command substitution or a
# pipeline: such a subshell cannot end the script itself, so it leaves its message in
# $work/tool-failure.txt and signals the script, whose handler fails once the subshell is done.
tool_failed() {
    local message=${1//$'\n'/ }
    echo "$message" >>"$work/tool-failure.txt"
    ((BASHPID == $$)) && fail "$message"
    kill -USR1 $$
    exit 1
}
trap 'fail "$(tail -n 1 "$work/tool-failure.txt")"' USR1

# Ids of the visible windows that xdotool search finds with the arguments given, one a line;
# nothing when there is none. xdotool search answers 1 both when it finds nothing and when it
# cannot work at all (no display, for one): "none found" is 1 with nothing written to either
# output. A window that goes away while xdotool walks the window tree makes it stop with an X
# BadWindow error: that search is made again, up to five times. Any other answer, a timeout
# included, is a failure of the tool, not an absent window.
windows_found() {
    local found status errors=$work/xdotool-search.$BASHPID.txt try
    for ((try = 0; try < 5; try++)); do
        status=0
        found=$(timeout 10 xdotool search --onlyvisible "$@" 2>"$errors") || status=$?
        if ((status == 0)) || { ((status == 1)) && [[ -z $found && ! -s $errors ]]; }; then
            rm -f "$errors"
            [[ -z $found ]] || printf '%s\n' "$found"
            return 0
        fi
        ((status == 1)) && grep -q 'BadWindow' "$errors" || break
    done
    tool_failed "xdotool search $* failed (status $status): $(head -c 300 "$errors")"
}
# Ids of the visible windows whose title is exactly $1 (a pattern).
windows_titled() { windows_found --name "^$1\$"; }
# How many visible windows are titled exactly $1; a failed search ends the test.
count_titled() { windows_titled "$1" | wc -l; }

# Runs the command given until it succeeds, every 0.2 s for up to a minute; fails when it never
# does.
wait_until() {
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
