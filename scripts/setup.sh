#!/usr/bin/env bash
# Installs what building, running and testing VelmoShell needs and is not there yet.
# Quick when everything is present: it only asks dpkg and looks at a few files.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
  libssl-dev openssl zlib1g-dev qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus dbus-x11
  openssh-server openssh-client python3 python3-paramiko python3-cryptography
  xvfb xauth x11-utils curl imagemagick librsvg2-bin fonts-noto-cjk fonts-thai-tlwg fonts-noto-color-emoji
  tmux vim
  dpkg-dev xz-utils ca-certificates
)
command -v node >/dev/null 2>&1 || PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# @xterm/headless comes from npm, pinned by the lock file.
if [ ! -f node_modules/@xterm/headless/lib-headless/xterm-headless.js ] \
   || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "setup: installing npm packages"
  npm ci --no-audit --no-fund
fi

scripts/fetch-quickjs.sh
scripts/fetch-libssh2.sh
