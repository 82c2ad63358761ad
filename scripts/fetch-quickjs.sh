#!/usr/bin/env bash
# Fetches Debian's QuickJS source package (not packaged for this Debian release) from the
# next release's sources, verifies it and unpacks it into .deps/ (ignored by git).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian-source.sh

VERSION=2025.04.26
DEBIAN_REVISION=1
SUITE=trixie
SHA256=ec81da5b3249ed648dbc7df4a1654988910e66a118d9b71cb63534216efcfbbe
DEST=.deps/quickjs-$VERSION
[ -f "$DEST/quickjs.c" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debian_source_download quickjs "$VERSION-$DEBIAN_REVISION" "$SUITE" "$work"
verify_sha256 "$SHA256" "$work/quickjs_$VERSION.orig.tar.xz"

mkdir -p .deps
rm -rf "$DEST.tmp" && mkdir "$DEST.tmp"
tar -xJf "$work/quickjs_$VERSION.orig.tar.xz" -C "$DEST.tmp" --strip-components=1
rm -rf "$DEST" && mv "$DEST.tmp" "$DEST"
echo "fetch-quickjs: unpacked into $DEST"
