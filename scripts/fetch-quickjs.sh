#!/usr/bin/env bash
# Fetches Debian's QuickJS source package (not packaged for this Debian release) from the
# next release's sources, verifies it and unpacks it into .deps/ (ignored by git).
# A private apt configuration keeps the machine's own package sources untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

VERSION=2025.04.26
DEBIAN_REVISION=1
SUITE=trixie
SHA256=ec81da5b3249ed648dbc7df4a1654988910e66a118d9b71cb63534216efcfbbe
DEST=.deps/quickjs-$VERSION
[ -f "$DEST/quickjs.c" ] && exit 0

# The mirror is whatever this machine already uses for Debian.
mirror=""
if [ -d /etc/apt/sources.list.d ]; then
  mirror=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i ~ /\/debian\/?$/) { print $i; exit } }' \
    /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\/.*\/debian\/?$/) { print $i; exit } }' \
    /etc/apt/sources.list | head -n1)
fi
[ -n "$mirror" ] || { echo "fetch-quickjs: no Debian mirror found in the apt configuration" >&2; exit 1; }

keyring=/usr/share/keyrings/debian-archive-$SUITE-stable.gpg
[ -f "$keyring" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb-src [signed-by=$keyring] $mirror $SUITE main" > "$work/sources.list"
chmod -R a+rwX "$work"
apt_opts=(
  -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
  -o "APT::Sandbox::User=root" -q
)
echo "fetch-quickjs: downloading quickjs $VERSION-$DEBIAN_REVISION source"
apt-get "${apt_opts[@]}" update >/dev/null
(cd "$work/download" && apt-get "${apt_opts[@]}" source --download-only "quickjs=$VERSION-$DEBIAN_REVISION" >/dev/null)

tarball="$work/download/quickjs_$VERSION.orig.tar.xz"
echo "$SHA256  $tarball" | sha256sum -c --quiet - \
  || { echo "fetch-quickjs: checksum mismatch for $(basename "$tarball")" >&2; exit 1; }

mkdir -p .deps
rm -rf "$DEST.tmp" && mkdir "$DEST.tmp"
tar -xJf "$tarball" -C "$DEST.tmp" --strip-components=1
rm -rf "$DEST" && mv "$DEST.tmp" "$DEST"
echo "fetch-quickjs: unpacked into $DEST"
