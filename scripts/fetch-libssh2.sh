#!/usr/bin/env bash
# Fetches Debian's libssh2 source package from the next release (this release's 1.10 cannot sign
# with rsa-sha2-256/512, so RSA keys are refused by current OpenSSH servers), verifies it, applies
# Debian's patches (security fixes) and ours (scripts/patches/libssh2) and unpacks it into .deps/
# (ignored by git). A tree unpacked before a patch of ours was added gets that patch in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian-source.sh

VERSION=1.11.1
DEBIAN_REVISION=1+deb13u2
SUITE=trixie
ORIG_SHA256=d9ec76cbe34db98eec3539fe2c899d26b0c837cb3eb466a56b0f109cabf658f7
DEBIAN_SHA256=ee81e3ea0d65fdbc979c50f1433966d0139e33ac09242d7dc7c83567139126a7
DEST=.deps/libssh2-$VERSION-$DEBIAN_REVISION

# Ours, in name order, each once; .own-patches lists those applied (cmake/Libssh2.cmake checks it).
apply_own_patches() {
  local tree=$1 p name
  for p in scripts/patches/libssh2/*.patch; do
    [ -e "$p" ] || continue
    name=$(basename "$p")
    grep -qxF "$name" "$tree/.own-patches" 2>/dev/null && continue
    patch -d "$tree" -p1 --quiet --forward < "$p"
    echo "$name" >> "$tree/.own-patches"
    echo "fetch-libssh2: applied $name"
  done
}

if [ -f "$DEST/.patched" ]; then
  apply_own_patches "$DEST"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debian_source_download libssh2 "$VERSION-$DEBIAN_REVISION" "$SUITE" "$work"
orig="$work/libssh2_$VERSION.orig.tar.gz"
debian="$work/libssh2_$VERSION-$DEBIAN_REVISION.debian.tar.xz"
verify_sha256 "$ORIG_SHA256" "$orig"
verify_sha256 "$DEBIAN_SHA256" "$debian"

mkdir -p .deps
rm -rf "$DEST.tmp" && mkdir "$DEST.tmp"
tar -xzf "$orig" -C "$DEST.tmp" --strip-components=1
tar -xJf "$debian" -C "$DEST.tmp"
if [ -f "$DEST.tmp/debian/patches/series" ]; then
  while read -r p _; do
    case "$p" in ''|'#'*) continue ;; esac
    patch -d "$DEST.tmp" -p1 --quiet --forward < "$DEST.tmp/debian/patches/$p"
  done < "$DEST.tmp/debian/patches/series"
fi
apply_own_patches "$DEST.tmp"
touch "$DEST.tmp/.patched"
rm -rf "$DEST" && mv "$DEST.tmp" "$DEST"
echo "fetch-libssh2: unpacked and patched into $DEST"
