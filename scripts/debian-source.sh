# Shared by the fetch-*.sh scripts: downloads a Debian source package of another release into a
# directory, through a private apt configuration that leaves the machine's own package sources untouched.
# Usage (after sourcing): debian_source_download PACKAGE VERSION SUITE DIR

debian_source_download() {
  local package=$1 version=$2 suite=$3 dir=$4
  # The mirror is whatever this machine already uses for Debian.
  local mirror=""
  if [ -d /etc/apt/sources.list.d ]; then
    mirror=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i ~ /\/debian\/?$/) { print $i; exit } }' \
      /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
  fi
  if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
    mirror=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\/.*\/debian\/?$/) { print $i; exit } }' \
      /etc/apt/sources.list | head -n1)
  fi
  [ -n "$mirror" ] || { echo "$package: no Debian mirror found in the apt configuration" >&2; return 1; }

  local keyring=/usr/share/keyrings/debian-archive-$suite-stable.gpg
  [ -f "$keyring" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg

  local apt_dir="$dir/.apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  echo "deb-src [signed-by=$keyring] $mirror $suite main" > "$apt_dir/sources.list"
  # apt's download sandbox user must be able to write there
  chmod -R a+rwX "$dir"
  local apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root" -q
  )
  echo "$package: downloading $package $version source"
  apt-get "${apt_opts[@]}" update >/dev/null
  (cd "$dir" && apt-get "${apt_opts[@]}" source --download-only "$package=$version" >/dev/null)
}

# Usage: verify_sha256 SHA256 FILE
verify_sha256() {
  echo "$1  $2" | sha256sum -c --quiet - \
    || { echo "checksum mismatch for $(basename "$2")" >&2; return 1; }
}
