#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Tolvenar needs.
# Idempotent: packages already present are left alone; runs apt-get through sudo when not root.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgif-dev
    # run: platform plugins and the fonts that stand in for Verdana and MS Sans Serif
    qt6-qpa-plugins fonts-dejavu-core fonts-liberation
    # tests: GoogleTest, real windows under Xvfb driven by xdotool, clipboard from another client
    googletest libgtest-dev libgmock-dev xvfb xauth xdotool xclip x11-utils
    # tests: the windows read through the accessibility bus (AT-SPI) on a private session bus
    python3-pyatspi gir1.2-atspi-2.0 dbus-x11
    # tests: the program as a native Wayland client on a headless Weston
    weston qt6-wayland
    # sanitizer build and fuzzing: clang with its sanitizer and libFuzzer runtimes, and the
    # symbolizer that puts file and line into sanitizer reports
    clang-14 libclang-rt-14-dev llvm-14
    # benchmarks
    libbenchmark-dev hyperfine time valgrind
    # packaging checks: desktop entry, AppStream metadata, Debian package, Windows resources
    desktop-file-utils appstream dpkg-dev file binutils-mingw-w64-x86-64 lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
