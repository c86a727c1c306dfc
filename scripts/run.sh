#!/usr/bin/env bash
# Installs what building and running need, builds Tolvenar (the program only) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVENAR_BUILD_TESTS=OFF
cmake --build build --target Tolvenar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting Tolvenar on a virtual X server (xvfb-run)."
    bash scripts/install-deps.sh virtual-display
    exec xvfb-run -a build/ui/tolvenar
fi
exec build/ui/tolvenar
