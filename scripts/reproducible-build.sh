#!/usr/bin/env bash
# Checks that a release rebuilds byte for byte: clones this repository's HEAD into two temporary
# folders (paths of different lengths) and in each builds the Debian package (a Release build,
# cpack -G DEB) and the Windows installer and zip (the windows preset, cpack), the second build
# under faketime a day later. SOURCE_DATE_EPOCH is the commit's time in both; neither is signed.
# Only what the packages need is built: no tests, tools or benchmarks. Each pair is compared
# with cmp; for a pair that differs, the files inside that differ are named. Exits 1 when a pair
# differs.
# Usage: reproducible-build.sh [--keep]   (--keep leaves the two folders behind, for a look)
# Needs install-deps.sh build windows test; builds Qt for Windows first if it is not cached.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
keep=0
[[ ${1:-} == --keep ]] && keep=1
missing() {
    echo "reproducible-build.sh: $1 is missing (install-deps.sh build windows test)" >&2
    exit 2
}
for tool in git cmake ninja cpack faketime cmp ar tar unzip zipinfo makensis \
            x86_64-w64-mingw32-g++-posix; do
    command -v "$tool" >/dev/null || missing "$tool"
done
# 7-Zip lists and unpacks the installer: 7z (p7zip), or 7zz where only 7-Zip's own build is there.
sevenzip=$(command -v 7z || command -v 7zz) || missing 7z
started=$SECONDS

commit=$(git -C "$root" rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit")
# A signature carries its own time: the files are compared unsigned.
unset TOLVENAR_SIGN_PKCS12 TOLVENAR_SIGN_PASSWORD TOLVENAR_SIGN_TIMESTAMP_URL
TOLVENAR_WINDOWS_QT=$(bash "$root/scripts/windows-qt.sh")
export SOURCE_DATE_EPOCH TOLVENAR_WINDOWS_QT root commit
version=$(git -C "$root" show "$commit:CMakeLists.txt" | sed -n 's/^project(Tolvenar VERSION \([0-9.]*\).*/\1/p')
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-rebuild.XXXXXX")
if ((keep)); then
    echo "The builds stay in $work"
else
    trap 'rm -rf "$work"' EXIT
fi
echo "Commit $commit, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC'))"

# One build in folder $1: the repository cloned at the commit, the Debian package from a Release
# build of the program alone, then the Windows installer and zip as scripts/windows.sh makes them
# but without the tests. cpack builds nothing more (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY).
build() {
    local dir=$1 only=(-DTOLVENAR_BUILD_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
    set -euo pipefail
    git clone -q --no-checkout "$root" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    cd "$dir"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${only[@]}"
    nice cmake --build build --target Tolvenar
    (cd build && nice cpack -G DEB)
    cmake --preset windows "${only[@]}"
    nice cmake --build --preset windows --target Tolvenar
    (cd build-windows && nice cpack)
}
export -f build

first=$work/a
second=$work/the-second-build-in-a-longer-path
for run in first second; do
    dir=${!run}
    echo "Building in $dir$([[ $run == second ]] && echo ', a day later (faketime -f +1d)')"
    wrap=()
    [[ $run == second ]] && wrap=(faketime -f +1d)
    # shellcheck disable=SC2016 # $1 is the inner shell's
    if ! "${wrap[@]}" bash -c 'build "$1"' _ "$dir" >"$work/$run.log" 2>&1; then
        tail -n 40 "$work/$run.log" >&2
        echo "reproducible-build.sh: the $run build failed (log above; --keep keeps it whole)" >&2
        exit 2
    fi
done

# Both files of a pair unpacked into $work/diff/1 and 2 and listed with their times and owners
# (ar and tar for the Debian package, zipinfo for the zip, 7z for the installer).
unpack() {
    local kind=$1 file=$2 into=$3
    mkdir -p "$into"
    case $kind in
        deb)
            (cd "$into" && ar x "$file" && ar tv "$file" &&
                for member in control.tar.* data.tar.*; do
                    mkdir "${member%%.*}" && tar -C "${member%%.*}" -xf "$member" &&
                        tar -tvf "$member" | sed "s|^|$member: |"
                done) >"$into.list"
            ;;
        zip)
            zipinfo -l "$file" | tail -n +2 >"$into.list"
            unzip -q "$file" -d "$into"
            ;;
        exe)
            "$sevenzip" l "$file" | sed -n '/^   Date/,$p' >"$into.list"
            "$sevenzip" x -y -o"$into" "$file" >/dev/null
            ;;
    esac
}

differs=0
compare() {
    local kind=$1 name=$2 a=$first/$2 b=$second/$2
    [[ -f $a && -f $b ]] || { echo "MISSING: $name"; differs=1; return; }
    if cmp -s "$a" "$b"; then
        echo "same:    $name ($(stat -c %s "$a") bytes)"
        return
    fi
    differs=1
    echo "DIFFERS: $name ($(stat -c %s "$a") and $(stat -c %s "$b") bytes; $(cmp "$a" "$b" | sed 's/.*: //'))"
    rm -rf "$work/diff"
    unpack "$kind" "$a" "$work/diff/1"
    unpack "$kind" "$b" "$work/diff/2"
    diff "$work/diff/1.list" "$work/diff/2.list" | sed 's/^/    listing: /' || true
    local inside=0 file
    while IFS= read -r file; do
        if [[ ! -f $work/diff/2/$file ]]; then
            echo "    only in the first: $file"
        elif ! cmp -s "$work/diff/1/$file" "$work/diff/2/$file"; then
            echo "    differs: $file ($(cmp "$work/diff/1/$file" "$work/diff/2/$file" | sed 's/.*: //'))"
        else
            continue
        fi
        inside=1
    done < <(cd "$work/diff/1" && find . -type f | sort)
    while IFS= read -r file; do
        [[ -f $work/diff/1/$file ]] || { echo "    only in the second: $file"; inside=1; }
    done < <(cd "$work/diff/2" && find . -type f | sort)
    ((inside)) || echo "    every file inside is the same: the archive itself differs"
}
compare deb "build/tolvenar_${version}_amd64.deb"
compare zip "build-windows/Tolvenar-$version-win64.zip"
compare exe "build-windows/Tolvenar-$version-win64.exe"
echo "Took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
if ((differs)); then
    echo "FAIL: the release files of $commit do not rebuild byte for byte" >&2
    exit 1
fi
echo "ok: the Debian package, the Windows zip and the installer rebuild byte for byte"
