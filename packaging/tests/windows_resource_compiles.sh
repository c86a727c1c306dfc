#!/usr/bin/env bash
# Compiles the Windows resource file with the MinGW resource compiler and checks that the
# result holds the icon and the version record with the project's version.
set -euo pipefail
windres=$1 rc=$2 icon_dir=$3 version=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# No MinGW C compiler here: the host's preprocessor does the #define work.
"$windres" --preprocessor=cpp --preprocessor-arg=-xc-header -I "$icon_dir" "$rc" -O coff -o "$out/tolvenar.res"
# Three characters at least: a version such as "1.0" is that short.
strings -n 3 -el "$out/tolvenar.res" > "$out/strings.txt"
for expected in FileVersion ProductVersion ProductName FileDescription Tolvenar "$version"; do
    grep -qx "$expected" "$out/strings.txt" || { echo "missing in the version record: $expected"; exit 1; }
done
# The icon's image data is embedded: the resource is larger than the icon file's images.
icon_bytes=$(stat -c %s "$icon_dir/tolvenar.ico")
res_bytes=$(stat -c %s "$out/tolvenar.res")
[ "$res_bytes" -gt "$icon_bytes" ] || { echo "icon not embedded ($res_bytes bytes)"; exit 1; }
echo "resource compiled: $res_bytes bytes"
