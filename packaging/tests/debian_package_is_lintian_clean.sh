#!/usr/bin/env bash
# Builds the Debian package from the build folder as the README says (cpack -G DEB) and checks
# it: every place that states the version says the project's version, the command and its
# manual page are lower case, the long description is the AppStream one, qt6-wayland is
# recommended, it installs on this release (simulated), and lintian finds no error or warning.
# Usage: debian_package_is_lintian_clean.sh BUILD_DIR VERSION PROGRAM DESCRIPTION_TXT
# Skipped (exit 77), or failed where every test must run, when lintian is not installed.
set -euo pipefail
build=${1:?build folder} version=${2:?project version} program=${3:?built program}
description=${4:?the description text}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../test_support/test_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/test_tools.sh"
need_tools lintian apt-get

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB did not build the package"; }
deb=$work/out/tolvenar_${version}_amd64.deb
[[ -f $deb ]] || fail "no $(basename "$deb") in: $(ls "$work/out")"
dpkg-deb -x "$deb" "$work/tree"

# The package installs on the release it was built on: apt finds everything it depends on.
apt-get install --simulate --no-install-recommends "$deb" >"$work/install.log" 2>&1 &&
    grep -q '^Inst tolvenar ' "$work/install.log" ||
    { cat "$work/install.log" >&2; fail "the package does not install on this release"; }

# One version everywhere: the package, the program, the AppStream release, the changelog and
# the manual page.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version $(dpkg-deb -f "$deb" Version)"
[[ $("$program" --version) == "Tolvenar $version" ]] || fail "tolvenar --version says $("$program" --version)"
grep -q "<release version=\"$version\"" "$work/tree/usr/share/metainfo/net.orlenta.Tolvenar.metainfo.xml" ||
    fail "the AppStream release is not $version"
[[ $(zcat "$work/tree/usr/share/doc/tolvenar/changelog.gz" | head -n 1) == "tolvenar ($version) "* ]] ||
    fail "the changelog's latest entry is not $version"
zcat "$work/tree/usr/share/man/man1/tolvenar.1.gz" | grep -q "^\.TH TOLVENAR 1 .*\"Tolvenar $version\"" ||
    fail "the manual page does not state $version"
[[ $(dpkg-deb -f "$deb" Maintainer) != *@www.* ]] || fail "maintainer address $(dpkg-deb -f "$deb" Maintainer)"

# The command and what names it.
[[ -x $work/tree/usr/bin/tolvenar ]] || fail "no /usr/bin/tolvenar in the package"
grep -qx 'Exec=tolvenar' "$work/tree/usr/share/applications/net.orlenta.Tolvenar.desktop" ||
    fail "the desktop entry does not run tolvenar"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "qt6-wayland is not recommended"
# The long description: the text of the AppStream description, line for line.
diff <(dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ //') "$description" >&2 ||
    fail "the package's long description differs from $description"
tr -s ' \n' ' ' <"$description" | sed 's/ $//' >"$work/description.flat"
xml=$work/tree/usr/share/metainfo/net.orlenta.Tolvenar.metainfo.xml
tr -s ' \n' ' ' <"$xml" | grep -qF "<p> $(cat "$work/description.flat") </p>" ||
    fail "the AppStream description differs from $description"

# lintian at the levels the package must be clean at; informational tags are shown, not failed.
lintian --fail-on error,warning --display-level '>=info' "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
cat "$work/lintian.log"
echo "PASS: $(basename "$deb") is lintian-clean, version $version everywhere"
