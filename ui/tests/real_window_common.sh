# Shared by the fault tests of the real program (sourced, not run): a private Xvfb, private
# per-user folders, bounded waits and the windows seen through xdotool.
# The sourcing script sets `program` and calls need_tools, then start_display.

# shellcheck source=../../test_support/test_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/test_tools.sh"

# Window widths in pixels that tell the program's windows apart (two share "Tolvenar v1.0").
input_width=497 display_width=760 nag_width=741

work=$(mktemp -d)
# Others (the unprivileged user of some cases) may pass through, not list or write.
chmod 711 "$work"
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        # Some helpers (the accessibility bus launcher) start children of their own.
        pkill -9 -P "$pid" 2>/dev/null || true
        kill -9 "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [[ -s $log && $log != */xvfb.log ]] && head -c 2000 "$log" | sed "s|^|$(basename "$log"): |" >&2
    done
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_display() {
    # Xvfb chooses a free display number and writes it to the descriptor it is given.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    # No session bus: nothing may start one behind the test's back and outlive it.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP \
        DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
    wait_for 50 xdotool getmouselocation >/dev/null 2>&1 || fail "the X server does not answer"
}

# Makes the per-user folders HOME, XDG_RUNTIME_DIR and XDG_CONFIG_HOME under $1, owned by the
# user $2 (a number) when given, and points the environment at them.
use_user_folders() {
    local root=$1 owner=${2:-}
    rm -rf "$root"
    mkdir -p "$root/home/.config" "$root/runtime"
    chmod 700 "$root/runtime"
    chmod 755 "$root"
    if [[ -n $owner && $(id -u) -eq 0 ]]; then
        chown -R "$owner:$owner" "$root"
    fi
    export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime XDG_CONFIG_HOME=$root/home/.config
}

# Starts the program in the background with its output in $work/$1.log; the process id is
# left in `launched`. With `as_user` set to a user number, and the test run as root, the
# program runs as that user.
as_user=
launch() {
    local log=$work/$1.log
    if [[ -n $as_user && $(id -u) -eq 0 ]]; then
        setpriv --reuid="$as_user" --regid="$as_user" --clear-groups -- "$program" >>"$log" 2>&1 &
    else
        "$program" >>"$log" 2>&1 &
    fi
    launched=$!
    pids+=("$launched")
}

# The id of the visible window titled "Tolvenar v1.0" that is $1 pixels wide.
window_of_width() {
    local id
    for id in $(windows_titled 'Tolvenar v1\.0'); do
        eval "$(timeout 10 xdotool getwindowgeometry --shell "$id")"
        [[ $WIDTH -eq $1 ]] && { echo "$id"; return 0; }
    done
    return 1
}
has_window_of_width() { window_of_width "$1" >/dev/null; }
# A message box of the program: a window titled exactly "Tolvenar".
message_box_shown() { [[ -n $(windows_titled 'Tolvenar') ]]; }
input_window_or_message() { has_window_of_width "$input_width" || message_box_shown; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Whether the program $1 (a process id) shows a menu: a window of it that the window manager
# does not manage (override-redirect), as Qt's menus are, and that is not a tooltip. A menu
# bar's menu and a context menu are both titled like a message box, and only the drop-down
# menu is typed as a menu, so neither title nor type alone tells them apart.
menu_open() {
    local id info type
    for id in $(windows_found --pid "$1"); do
        # A window that has just gone is no menu.
        info=$(timeout 10 xwininfo -id "$id" 2>/dev/null) || continue
        [[ $info == *'Override Redirect State: yes'* ]] || continue
        type=$(timeout 10 xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        [[ $type == *_TOOLTIP* ]] || return 0
    done
    return 1
}
no_menu_open() { ! menu_open "$1"; }

focus() { timeout 10 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"; }
keys() { timeout 10 xdotool key --delay 20 "$@" || fail "xdotool key $* did not finish"; }
typed() { timeout 30 xdotool type --delay 20 "$1" || fail "xdotool type did not finish"; }

# Waits for the first window of a start: the input window, or a message box (a failure).
expect_silent_start() {
    wait_for 200 input_window_or_message || fail "$1: no window within 20 s"
    message_box_shown && fail "$1: a message box appeared at start"
    return 0
}

# Asks for a reading from the keyboard (names "ada" and "lovelace", 1 January 1900): the
# display window must open, with no message box.
request_reading() {
    local main
    main=$(window_of_width "$input_width") || fail "$1: no input window"
    focus "$main"
    typed ada
    keys Tab Tab
    typed lovelace
    keys Tab Tab Tab Tab space
    wait_for 100 has_window_of_width "$display_width" || fail "$1: the reading did not open"
    message_box_shown && fail "$1: a message box appeared with the reading"
    return 0
}

# Kills the program $1 and waits until it has gone.
kill_program() {
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    wait_for 100 has_ended "$1" || fail "process $1 did not end after kill -9"
}

# On the input window $1: "ada" and "lovelace" typed into the first and last name boxes (lower
# case is taken as upper case) and day 20 picked, the month staying at January.
enter_ada_lovelace_20_january() {
    focus "$1"
    xdotool type --delay 30 ada
    xdotool key Tab Tab
    xdotool type --delay 30 lovelace
    xdotool key Tab Tab
    local day
    for ((day = 1; day < 20; day++)); do
        xdotool key Down
    done
}

# The AT-SPI bus launcher and a Python with pyatspi, in `launcher` and `python`; a missing one
# is a missing tool (skip_test).
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
need_accessibility_tools() {
    [[ -x $launcher ]] || skip_test "$launcher (at-spi2-core) is not installed"
    [[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null ||
        skip_test "python3-pyatspi is not installed"
}

# A session bus of our own, then the accessibility bus on it, before the program starts; Qt
# then always talks to it.
start_accessibility_bus() {
    unset AT_SPI_BUS_ADDRESS
    timeout 10 dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid" || fail "dbus-daemon did not start"
    pids+=("$(tr -d '[:space:]' <"$work/bus-pid")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    "$launcher" --launch-immediately --a11y=1 >"$work/at-spi-launcher.txt" 2>&1 &
    pids+=($!)
    wait_for 100 accessibility_bus_up || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
accessibility_bus_up() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
