#!/usr/bin/env bash
# Runs a test program on a private Xvfb with Qt's xcb platform, as the program runs on an X11
# desktop, with private per-user folders.
#
#   on_private_x_server.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
program=${1:?usage: on_private_x_server.sh PROGRAM [ARGUMENTS...]}
source "$(dirname "${BASH_SOURCE[0]}")/real_window_common.sh"
need_tools Xvfb xdotool
start_display
use_user_folders "$work/user"
"$@"
