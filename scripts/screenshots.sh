#!/usr/bin/env bash
# Builds the screenshot tool and saves a picture of every window into docs/screenshots/,
# on a virtual X server with the real fonts. Set QT_SCALE_FACTOR=2 for a high-density run.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake -S . -B build -G Ninja > /dev/null
cmake --build build --target screenshots
export XDG_RUNTIME_DIR=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screenshots/screenshots "$out"
rm -rf "$XDG_RUNTIME_DIR"
