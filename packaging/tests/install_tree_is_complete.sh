#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks every file lands in its standard place.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/tolvenar share/applications/net.orlenta.Tolvenar.desktop \
         share/metainfo/net.orlenta.Tolvenar.metainfo.xml share/man/man1/tolvenar.1.gz \
         share/doc/tolvenar/copyright share/doc/tolvenar/changelog.gz; do
    [ -f "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
    f="$prefix/share/icons/hicolor/${size}x${size}/apps/net.orlenta.Tolvenar.png"
    [ -f "$f" ] || { echo "missing icon: $f"; exit 1; }
done
echo "install tree complete"
