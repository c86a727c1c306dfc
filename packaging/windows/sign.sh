#!/usr/bin/env bash
# Signs Windows programs and DLLs in place (Authenticode, SHA-256, with osslsigncode) when a
# certificate is given: TOLVENAR_SIGN_PKCS12 names a PKCS#12 file, TOLVENAR_SIGN_PASSWORD holds
# its password and TOLVENAR_SIGN_TIMESTAMP_URL, if set, names an RFC 3161 time-stamp server.
# Without TOLVENAR_SIGN_PKCS12 the files stay unsigned. The install step and makensis run it.
# Usage: sign.sh URL FILE...   (URL: the product page the signature names)
set -euo pipefail
url=${1:?the product page}
shift
[[ -n ${TOLVENAR_SIGN_PKCS12:-} ]] || exit 0
fail() {
    echo "sign.sh: $*" >&2
    exit 1
}
[[ -v TOLVENAR_SIGN_PASSWORD ]] || fail "TOLVENAR_SIGN_PKCS12 is set but TOLVENAR_SIGN_PASSWORD is not"
[[ -r $TOLVENAR_SIGN_PKCS12 ]] || fail "cannot read the certificate $TOLVENAR_SIGN_PKCS12"
command -v osslsigncode >/dev/null || fail "osslsigncode is not installed (install-deps.sh windows)"
timestamp=()
if [[ -n ${TOLVENAR_SIGN_TIMESTAMP_URL:-} ]]; then
    timestamp=(-ts "$TOLVENAR_SIGN_TIMESTAMP_URL")
fi
for file in "$@"; do
    # The password goes through a pipe, never on a command line that other users can list.
    if ! osslsigncode sign -pkcs12 "$TOLVENAR_SIGN_PKCS12" \
        -readpass <(printf '%s' "$TOLVENAR_SIGN_PASSWORD") -h sha256 -n Tolvenar -i "$url" \
        "${timestamp[@]}" -in "$file" -out "$file.signed" >/dev/null; then
        rm -f "$file.signed"
        fail "osslsigncode could not sign $file"
    fi
    mv -f "$file.signed" "$file"
done
echo "Signed $# file(s) with $TOLVENAR_SIGN_PKCS12"
