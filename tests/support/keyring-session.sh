#!/bin/sh
# keyring-session.sh unlocked|refusing COMMAND [ARGS...]
# Runs COMMAND in a D-Bus session of its own with a real Secret Service (gnome-keyring-daemon)
# whose files live in a temporary folder: "unlocked" opens a login keyring, so secrets are kept;
# "refusing" has none, so every request to keep or hand out a secret is refused. Works without a
# desktop session, also as root; the daemon ends with the command.
set -eu
mode=$1
shift
case "$mode" in
  unlocked|refusing) ;;
  *) echo "keyring-session.sh: unknown mode $mode" >&2; exit 2 ;;
esac
for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "keyring-session.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

keyring_home=$(mktemp -d "${TMPDIR:-/tmp}/velmo-keyring-XXXXXX")
trap 'rm -rf "$keyring_home"' EXIT INT TERM
mkdir -m 700 "$keyring_home/run" "$keyring_home/data"

# The command gets the caller's environment back; only the bus address is new.
export VELMO_KEYRING_MODE="$mode"
export VELMO_CALLER_HOME="${HOME:-}" VELMO_CALLER_DISPLAY="${DISPLAY:-}"
export VELMO_CALLER_DATA="${XDG_DATA_HOME:-}" VELMO_CALLER_RUNTIME="${XDG_RUNTIME_DIR:-}"
# No display for the keyring's own prompts: a refusal must not wait for somebody to click.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export HOME="$keyring_home" XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/run"

dbus-run-session -- sh -c '
  # The daemon forks and answers once it is ready; it would outlive the bus, so it is ended by
  # the process id the bus knows it by.
  if [ "$VELMO_KEYRING_MODE" = unlocked ]; then
    printf velmo-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  else
    gnome-keyring-daemon --daemonize --components=secrets >/dev/null
  fi
  daemon=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
             org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
           sed -n "s/.*uint32 //p")
  restore() { if [ -n "$2" ]; then export "$1=$2"; else unset "$1"; fi; }
  restore HOME "$VELMO_CALLER_HOME"
  restore DISPLAY "$VELMO_CALLER_DISPLAY"
  restore XDG_DATA_HOME "$VELMO_CALLER_DATA"
  restore XDG_RUNTIME_DIR "$VELMO_CALLER_RUNTIME"
  unset VELMO_CALLER_HOME VELMO_CALLER_DISPLAY VELMO_CALLER_DATA VELMO_CALLER_RUNTIME VELMO_KEYRING_MODE
  status=0
  "$@" || status=$?
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
  exit $status
' keyring-session "$@"
