#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build folder for a few seconds on its corpus: first each input
# of tests/fuzz/corpus/<target>/ (seeds, and inputs that once found a fault), then new ones.
# New inputs go to <build folder>/fuzz-corpus, a failing input to <build folder>/fuzz-artifacts;
# fails naming the targets that found something.
# Usage: scripts/run-fuzzers.sh <build folder> [seconds per target]
set -u
cd "$(dirname "$0")/.."
dir=$1
seconds=${2:-15}
ran=0
failed=()
for target in "$dir"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  ran=$((ran + 1))
  work="$dir/fuzz-corpus/$name"
  log="$dir/fuzz-logs/$name.log"
  mkdir -p "$work" "$dir/fuzz-artifacts" "$dir/fuzz-logs" "tests/fuzz/corpus/$name"
  echo "== $name: ${seconds} s"
  # A target that saves secrets needs the master key, kept in a desktop keyring of its own; the
  # others get no session bus at all.
  case $name in
    fuzz_backup) run=(tests/support/keyring-session.sh unlocked env) ;;
    *) run=(env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/velmo-no-session-bus) ;;
  esac
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
    "${run[@]}" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/fuzz-artifacts/$name-" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1
  status=$?
  grep -E '^(#[0-9]+\s+DONE|Done [0-9]+ runs)' "$log" | tail -n 2 | sed 's/^/   /'
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "== $name failed (exit status $status); the input is in $dir/fuzz-artifacts/," \
         "and belongs in tests/fuzz/corpus/$name/ once the fault is mended"
    failed+=("$name")
  fi
done
if [ "$ran" -eq 0 ]; then
  echo "== No fuzz target found in $dir/tests/fuzz" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "== Fuzz targets that found a fault: ${failed[*]}" >&2
  exit 1
fi
echo "== All $ran fuzz targets ran their time without a fault"
