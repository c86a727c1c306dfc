#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test; then
# builds everything again with clang under AddressSanitizer and UndefinedBehaviorSanitizer (the
# "asan" preset, with the libFuzzer targets) and runs every test there, short fuzz runs included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVENAR_WERROR=ON
cmake --build build-test
(cd build-test && ctest --output-on-failure --timeout 600)

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
