#!/usr/bin/env bash
# The program files of the Windows zip, read from their PE headers with objdump -p:
# Tolvenar.exe is a Windows GUI program with address-space randomisation (high-entropy too) and
# no-execute data; every DLL that Tolvenar.exe or a shipped DLL or plugin imports is shipped
# beside Tolvenar.exe or is Windows' own: a file of the Wine prefix's system32 folder (any case),
# or an API set (api-ms-win-*, ext-ms-win-*), which Windows' loader maps to its own DLLs; and
# no program file carries a link time in its header (read with od).
# Usage: windows_shipped_binaries.sh OBJDUMP ZIP SYSTEM32
set -euo pipefail
objdump=${1:?the MinGW objdump} zip=${2:?Tolvenar-<version>-win64.zip} system32=${3:?system32 folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[[ -f $zip ]] || fail "$zip is missing: cpack makes it (scripts/windows.sh)"
[[ -f $system32/kernel32.dll ]] || fail "no Wine system32 at $system32: scripts/windows.sh makes the prefix"
zip=$(readlink -f "$zip")
(cd "$work" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
program=$(find "$work" -name Tolvenar.exe)
[[ -n $program ]] || fail "no Tolvenar.exe in $zip"
top=$(dirname "$program")
faults=()

# The headers of the program: the subsystem, and the DllCharacteristics bits.
headers=$("$objdump" -p "$program") || fail "objdump could not read Tolvenar.exe"
subsystem=$(awk '$1 == "Subsystem" { print $2 }' <<<"$headers")
[[ $subsystem == 00000002 ]] || faults+=("Tolvenar.exe: subsystem '$subsystem', not 00000002 (Windows GUI)")
characteristics=$(awk '$1 == "DllCharacteristics" { print $2 }' <<<"$headers")
[[ $characteristics =~ ^[0-9a-fA-F]{8}$ ]] || fail "no DllCharacteristics in Tolvenar.exe's headers"
for flag in HIGH_ENTROPY_VA:0x0020 DYNAMIC_BASE:0x0040 NX_COMPAT:0x0100; do
    ((0x$characteristics & ${flag#*:})) ||
        faults+=("Tolvenar.exe: DllCharacteristics $characteristics lacks ${flag%%:*} (${flag#*:})")
done
echo "checked: Tolvenar.exe, subsystem $subsystem, DllCharacteristics $characteristics"

# The time that the linker, and strip when it rewrites a file, write into the PE file header
# unless told not to: 0 in every program file, so that two builds of one commit give the same
# files. The header starts at the offset held at 0x3c with "PE\0\0", the machine and the
# section count; the time follows.
pe_time() {
    local pe
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [[ $pe =~ ^[0-9]+$ && $(od -An -c -j"$pe" -N4 "$1" | tr -d ' ') == 'PE\0\0' ]] ||
        fail "no PE header in $1"
    od -An -tu4 -j$((pe + 8)) -N4 "$1" | tr -d ' '
}

# The imports and header time of every program file shipped.
shipped=$(find "$top" -maxdepth 1 -type f -printf '%f\n' | tr '[:upper:]' '[:lower:]')
system=$(find "$system32" -maxdepth 1 -type f -printf '%f\n' | tr '[:upper:]' '[:lower:]')
mapfile -t binaries < <(cd "$top" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
((${#binaries[@]} > 1)) || fail "no DLLs beside Tolvenar.exe in $zip"
for binary in "${binaries[@]}"; do
    binary=${binary#./}
    table=$("$objdump" -p "$top/$binary") || fail "objdump could not read $binary"
    # objdump lists the import table only: a delay-load table would go unchecked.
    delay=$(awk '$1 == "Entry" && $2 == "d" { print $3 }' <<<"$table")
    [[ $delay =~ ^0+$ ]] ||
        faults+=("$binary: a delay-load import table (at '$delay') that objdump does not list")
    mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$table")
    ((${#imports[@]} > 0)) || faults+=("$binary: no imports read")
    for import in "${imports[@]}"; do
        name=$(tr '[:upper:]' '[:lower:]' <<<"$import")
        grep -qxF "$name" <<<"$shipped" && continue
        grep -qxF "$name" <<<"$system" && continue
        [[ $name == api-ms-win-* || $name == ext-ms-win-* ]] && continue
        faults+=("$binary imports $import, neither shipped beside Tolvenar.exe nor in Windows")
    done
    stamp=$(pe_time "$top/$binary")
    [[ $stamp == 0 ]] ||
        faults+=("$binary: the PE header carries the time $stamp ($(date -u -d "@$stamp" '+%F %T UTC')), not 0")
    echo "checked: $binary, ${#imports[@]} imports, header time $stamp"
done

((${#faults[@]} == 0)) || fail "$(printf '%s\n' "${faults[@]}")"
echo "ok: Tolvenar.exe is a GUI program with ASLR, high-entropy ASLR and DEP"
echo "ok: ${#binaries[@]} program files import only what ships or what Windows has, with no time in their headers"
