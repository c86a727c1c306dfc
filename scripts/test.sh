#!/usr/bin/env bash
# Installs what is missing and runs every test: first the Windows build under Wine (Qt for
# Windows is built once and cached), then everything built with warnings as errors, then
# everything again with clang under AddressSanitizer and UndefinedBehaviorSanitizer (the "asan"
# preset, with the libFuzzer targets), short fuzz runs included.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every test must run here: a test whose tool or bus is missing fails, naming it, instead of
# being skipped.
export TOLVENAR_ALL_TESTS_MUST_RUN=1
bash scripts/install-deps.sh
bash scripts/windows.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVENAR_WERROR=ON
cmake --build build-test
(cd build-test && ctest --output-on-failure --timeout 600)

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
