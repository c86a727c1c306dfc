#!/usr/bin/env bash
# Builds Qt for Windows (qtbase only, the modules and plugins Tolvenar uses) from Debian's own
# qt6-base source with mingw-w64, and caches it per user. Prints the install prefix on stdout.
# A second run with the same Qt version and options finds the cache and builds nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

# The host Qt's version: Debian's moc, uic and rcc serve the Windows build, so they must match.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}

options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Modules Tolvenar does not use
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # Debian's source drops wintab, iaccessible2 and sqlite
    -DFEATURE_tabletevent=OFF -DFEATURE_accessibility_atspi_bridge=OFF
    # Bundled third-party libraries: the MinGW sysroot has none of them
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_openssl=OFF -DFEATURE_icu=OFF
)
key=$( (echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tolvenar/qt-$qt_upstream-mingw-$key"
prefix="$cache/install"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work"
rm -rf "$work"
mkdir -p "$work"
{
    echo "Building Qt $qt_upstream for Windows into $prefix (once; about 30 minutes on 2 cores)."
    # The machine's apt sources carry no deb-src entries: fetch the source through a private
    # copy of them turned into deb-src, leaving the machine's own sources as they are.
    apt_dir="$work/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list"
    else
        : > "$apt_dir/sources.list"
    fi
    apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
              -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
              -o "APT::Sandbox::User=root")
    mkdir -p "$apt_dir/cache/archives/partial"
    apt-get "${apt_opts[@]}" update -q
    (cd "$work" && apt-get "${apt_opts[@]}" source -q "qt6-base=$qt_version")
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
    nice cmake --build "$work/build"
    cmake --install "$work/build"
    touch "$prefix/.complete"
    rm -rf "$work"
} >&2
echo "$prefix"
