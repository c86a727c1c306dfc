#!/usr/bin/env bash
# Signing, tried with a throwaway certificate (self-signed for code signing, in a PKCS#12 file
# with a password that needs quoting): cpack makes the installer and the zip again from the build
# with TOLVENAR_SIGN_PKCS12 and TOLVENAR_SIGN_PASSWORD set, into a folder of its own. Every
# program file in the zip, the installer, and the program and uninstaller that the installer puts
# into a new Wine prefix verify against the certificate with osslsigncode; a copy of each kind
# with one byte changed fails to verify.
# Usage: windows_signing.sh WINE64 BUILD_DIR PACKAGE_NAME
set -euo pipefail
wine=${1:?wine64} build=${2:?the Windows build folder} package=${3:?Tolvenar-<version>-win64}
[[ -n ${DISPLAY:-} ]] || { echo "FAIL: no X display; scripts/windows.sh runs these tests" >&2; exit 1; }
[[ -f $build/CPackConfig.cmake ]] || { echo "FAIL: no CPackConfig.cmake in $build" >&2; exit 1; }
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WINEPATH TOLVENAR_SIGN_TIMESTAMP_URL

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    "$(dirname "$wine")/wineserver64" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../test_support/test_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/test_tools.sh"
need_tools openssl osslsigncode makensis cpack
# Verifies $1 against the throwaway certificate; the report lands in $work/verify.txt.
verify() {
    osslsigncode verify -CAfile "$work/cert.pem" -TSA-CAfile "$work/cert.pem" -in "$1" \
        >"$work/verify.txt" 2>&1
}

# shellcheck disable=SC2016 # the password holds a literal $HOME, which nothing may expand
password='throwaway pass: "quoted" $HOME'\''s'
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 3650 \
    -subj "/CN=Tolvenar throwaway signer" -addext "keyUsage=critical,digitalSignature" \
    -addext "extendedKeyUsage=codeSigning" >/dev/null 2>&1 || fail "openssl could not make a certificate"
TOLVENAR_SIGN_PASSWORD=$password openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" \
    -out "$work/cert.p12" -passout env:TOLVENAR_SIGN_PASSWORD || fail "openssl could not make the PKCS#12 file"

TOLVENAR_SIGN_PKCS12=$work/cert.p12 TOLVENAR_SIGN_PASSWORD=$password \
    cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.txt" 2>&1 ||
    fail "cpack with the certificate failed: $(tail -n 20 "$work/cpack.txt")"
installer=$work/out/$package.exe
[[ -f $installer && -f $work/out/$package.zip ]] || fail "cpack made no installer or zip: $(ls "$work/out")"

# The zip's program files.
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$work/out/$package.zip") || fail "could not unpack the zip"
mapfile -t binaries < <(find "$work/zip" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
((${#binaries[@]} > 1)) || fail "no program files in the zip"
for binary in "${binaries[@]}"; do
    verify "$binary" || fail "${binary#"$work/zip/"} in the zip does not verify: $(cat "$work/verify.txt")"
done
echo "ok: ${#binaries[@]} program files in the zip verify"

# The installer, and the program and uninstaller it installs.
verify "$installer" || fail "the installer does not verify: $(cat "$work/verify.txt")"
"$wine" wineboot --init >/dev/null 2>&1
# For all users, into Program Files.
"$wine" "$installer" /S /AllUsers || fail "the signed installer's silent install ended with $?"
folder="$WINEPREFIX/drive_c/Program Files/Tolvenar"
for file in Tolvenar.exe Uninstall.exe; do
    wait_until test -s "$folder/$file" || fail "not installed: $file"
    verify "$folder/$file" || fail "the installed $file does not verify: $(cat "$work/verify.txt")"
done
echo "ok: the installer, and the program and uninstaller it installs, verify"

# A byte changed in the middle of each kind of file breaks its signature.
kinds=(
    "program|$folder/Tolvenar.exe"
    "DLL|$work/zip/$package/Qt6Core.dll"
    "installer|$installer"
    "uninstaller|$folder/Uninstall.exe"
)
for kind in "${kinds[@]}"; do
    name=${kind%%|*} file=${kind#*|}
    cp "$file" "$work/changed"
    offset=$(($(stat -c %s "$work/changed") / 2))
    byte=$(od -An -tu1 -j "$offset" -N 1 "$work/changed")
    printf '%b' "\\x$(printf %02x $((byte ^ 0xff)))" |
        dd of="$work/changed" bs=1 seek="$offset" conv=notrunc status=none
    cmp -s "$file" "$work/changed" && fail "the $name's copy did not change"
    verify "$work/changed" && fail "the $name verifies with byte $offset changed"
    grep -q MISMATCH "$work/verify.txt" || fail "the changed $name failed otherwise: $(cat "$work/verify.txt")"
    echo "ok: the $name with byte $offset changed fails to verify"
done
