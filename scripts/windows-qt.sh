#!/usr/bin/env bash
# Builds Qt for Windows (qtbase only, the modules and plugins Tolvenar uses) from Debian's own
# qt6-base source with mingw-w64, and caches it per user. Prints the install prefix on stdout.
# A second run with the same Qt version and options finds the cache and builds nothing.
#
# Windows always gets Qt from the 6.8 long-term line or later, with Debian's patches: the build
# machine's own version where it is that recent (Debian 13), whose moc, uic and rcc then serve
# the Windows build; otherwise the newest qt6-base source of Debian 13 (trixie and its security
# updates), with the tools for the build machine built first from the same source, into the
# cache folder's "host" beside "install" (where cmake/mingw-w64-x86_64.cmake finds them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
minimum=6.8
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/tolvenar"

windows_libraries="-lkernel32 -luser32 -lgdi32 -lwinspool -lshell32 -lole32 -loleaut32 -luuid"
windows_libraries+=" -lcomdlg32 -ladvapi32 -Wl,-Bstatic -lssp -Wl,-Bdynamic"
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
    # Debian 12's MinGW compiler fails (internal error) on -fstack-clash-protection with
    # Windows' unwind tables; Windows programs probe their stack pages anyway (___chkstk_ms)
    -DFEATURE_stack_clash_protection=OFF
    # Qt compiles with the stack protector; Debian 12's MinGW runtime lacks its functions, which
    # GCC's libssp has: linked in statically, so that no libssp DLL ships (CMake's default
    # Windows libraries, then libssp)
    "-DCMAKE_C_STANDARD_LIBRARIES=$windows_libraries"
    "-DCMAKE_CXX_STANDARD_LIBRARIES=$windows_libraries"
)
# The tools for the build machine, when they are built here: QtCore and the tools only (moc,
# rcc, uic, tracegen, syncqt and the rest that a cross build of qtbase runs).
host_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
)

# A private copy of apt's state, whose sources are deb-src entries: the machine's own apt
# sources and lists stay as they are.
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=root")

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if dpkg --compare-versions "$host_version" ge "$minimum"; then
    # The machine's own sources, turned into deb-src.
    qt_version=$host_version
    build_host_tools=false
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
    fi
    sources_ready=false
else
    # Debian 13's sources (and its packages, for MinGW-w64's newer headers below), signed
    # with keys that Debian 12's debian-archive-keyring holds.
    build_host_tools=true
    cat >"$apt_dir/parts/trixie.sources" <<'EOF'
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    if apt-get "${apt_opts[@]}" update -q >"$apt_dir/update.log" 2>&1; then
        qt_version=$(apt-cache "${apt_opts[@]}" showsrc qt6-base | sed -n 's/^Version: //p' |
            sort -V | tail -n 1)
        sources_ready=true
    else
        qt_version=
    fi
    if [[ -z $qt_version ]]; then
        # No network: the newest Qt for Windows already built with host tools serves.
        newest=$(find "$cache_root" -maxdepth 3 -path '*/install/.complete' 2>/dev/null |
            while read -r complete; do
                [ -f "$(dirname "$(dirname "$complete")")/host/.complete" ] && dirname "$complete"
            done | sort -V | tail -n 1)
        if [[ -n $newest ]]; then
            echo "windows-qt.sh: Debian 13's sources cannot be read; using $newest" >&2
            echo "$newest"
            exit 0
        fi
        echo "windows-qt.sh: cannot read qt6-base from Debian 13's sources:" >&2
        cat "$apt_dir/update.log" >&2
        exit 1
    fi
fi
qt_upstream=${qt_version%%+*}

key=$( (echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"
        if $build_host_tools; then printf '%s\n' "${host_options[@]}"; fi) | sha256sum | cut -c1-12)
cache="$cache_root/qt-$qt_upstream-mingw-$key"
prefix="$cache/install"
host="$cache/host"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work"
rm -rf "$work"
mkdir -p "$work"
{
    echo "Building Qt $qt_upstream ($qt_version) for Windows into $prefix (once; about 30 minutes on 2 cores)."
    $sources_ready || apt-get "${apt_opts[@]}" update -q
    (cd "$work" && apt-get "${apt_opts[@]}" source -q "qt6-base=$qt_version")
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

    host_path=()
    if $build_host_tools; then
        if [ ! -f "$host/.complete" ]; then
            echo "Building Qt $qt_upstream's tools for this machine into $host (about 10 minutes)."
            rm -rf "$host"
            cmake -S "$src" -B "$work/host-build" -G Ninja -DCMAKE_INSTALL_PREFIX="$host" \
                "${host_options[@]}"
            nice cmake --build "$work/host-build"
            cmake --install "$work/host-build"
            touch "$host/.complete"
        fi
        host_path=(-DQT_HOST_PATH="$host" -DQT_HOST_PATH_CMAKE_DIR="$host/lib/cmake")
    fi

    # Qt 6.8's Windows plugin serves screen readers through the UI Automation provider API,
    # which MinGW-w64 declares from version 11 on; Debian 12's is 10. Its headers come from
    # Debian 13's mingw-w64-common, placed before the system's (the plugin loads the
    # functions themselves at run time, so no library changes).
    uia_headers=()
    if ! grep -q 'ISelectionProvider\b' /usr/share/mingw-w64/include/uiautomationcore.h; then
        $sources_ready || apt-get "${apt_opts[@]}" update -q
        (cd "$work" && apt-get "${apt_opts[@]}" download -q mingw-w64-common)
        dpkg-deb -x "$work"/mingw-w64-common_*.deb "$work/mingw-w64-common"
        mkdir -p "$cache/uia-headers"
        cp "$work"/mingw-w64-common/usr/share/mingw-w64/include/uiautomation*.h "$cache/uia-headers/"
        uia_headers=("-DCMAKE_CXX_FLAGS=-isystem $cache/uia-headers")
    fi

    env -u TOLVENAR_WINDOWS_QT cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${host_path[@]}" "${uia_headers[@]}" "${options[@]}"
    nice cmake --build "$work/build"
    cmake --install "$work/build"
    touch "$prefix/.complete"
    rm -rf "$work"
} >&2
echo "$prefix"
