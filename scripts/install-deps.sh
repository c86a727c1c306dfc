#!/usr/bin/env bash
# Installs the Debian packages that Tolvenar needs for the purposes named on the command line:
#   build    compiling the program
#   run      running it (platform plugins, the fonts that stand in for Verdana and MS Sans Serif)
#   virtual-display  a virtual X server, for running it on a machine with no display
#   test     the Linux tests, the sanitizer build, fuzzing, benchmarks and packaging checks
#   windows  cross-building for Windows, testing under Wine and making the installer
# With no purpose, all of them. Idempotent: packages already present are left alone; runs
# apt-get through sudo when not root.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev)
run=(qt6-qpa-plugins fonts-dejavu-core fonts-liberation)
virtual_display=(xvfb xauth)
test=(
    # GoogleTest, real windows under Xvfb driven by xdotool, clipboard from another client
    googletest libgtest-dev libgmock-dev xvfb xauth xdotool xclip x11-utils
    # the windows read through the accessibility bus (AT-SPI) on a private session bus
    python3-pyatspi gir1.2-atspi-2.0 dbus-x11
    # the program as a native Wayland client on a headless Weston
    weston qt6-wayland
    # sanitizer build and fuzzing: clang with its sanitizer and libFuzzer runtimes, and the
    # symbolizer that puts file and line into sanitizer reports; the unversioned packages bring
    # each release's own clang (14 on Debian 12, 19 on Debian 13)
    clang libclang-rt-dev llvm
    # the asset renderer's check: SVG drawings and the GIF encoder
    qt6-svg-dev libgif-dev
    # benchmarks
    libbenchmark-dev hyperfine time valgrind
    # packaging checks: desktop entry, AppStream metadata, Debian package, Windows resources
    desktop-file-utils appstream dpkg-dev file binutils-mingw-w64-x86-64 lintian
    # the byte-for-byte rebuild check: the second build a day later, the installer's files listed
    faketime p7zip-full
)
windows=(
    # the MinGW cross compiler, and Qt's own source for building Qt for Windows once
    g++-mingw-w64-x86-64-posix dpkg-dev xz-utils googletest
    # the Windows programs and tests under Wine on a private X server, with Wine's fonts
    wine64 fonts-wine xvfb xauth xdotool x11-utils
    # the installer, and signing it and the program's files (openssl makes the tests' certificate)
    nsis osslsigncode openssl
)

purposes=("$@")
[ ${#purposes[@]} -eq 0 ] && purposes=(build run test windows)
packages=()
for purpose in "${purposes[@]}"; do
    case "$purpose" in
        build) packages+=("${build[@]}") ;;
        run) packages+=("${run[@]}") ;;
        virtual-display) packages+=("${virtual_display[@]}") ;;
        test) packages+=("${test[@]}") ;;
        windows) packages+=("${windows[@]}") ;;
        *) echo "install-deps.sh: unknown purpose '$purpose' (build, run, virtual-display, test, windows)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
