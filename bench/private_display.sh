# Sourced by the benchmark scripts: start_private_display starts Xvfb on the first free display
# number from :99, in the caller's $work folder, and sets $display and $xvfb_pid (the caller's
# clean-up kills it).
start_private_display() {
    display=99
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on :$display" >&2
    return 1
}

# Parks the pointer in the bottom-right corner of display :$display, over no window. Xvfb starts it
# in the middle of the screen, where the program centres its input window and no floor is
# placed: there the program alone would get a pointer entering a text box, and read the text
# pointer's file from the cursor theme for it.
park_pointer() {
    command -v xdotool >/dev/null || { echo "the benchmarks need xdotool" >&2; return 1; }
    DISPLAY=:$display timeout 10 xdotool mousemove --sync 1279 1023
}
