#!/usr/bin/env bash
# Installs what is missing, builds Tolvenar and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Tolvenar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting Tolvenar on a virtual X server (xvfb-run)."
    exec xvfb-run -a build/ui/tolvenar
fi
exec build/ui/tolvenar
