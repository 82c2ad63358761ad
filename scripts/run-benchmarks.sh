#!/usr/bin/env bash
# Runs every benchmark of a build folder, each to its end even when one before it failed, then
# names those that failed (an exit status other than 0, a crash included) and fails with them.
# Usage: scripts/run-benchmarks.sh <build folder>
set -u
dir=$1
ran=0
failed=()
for b in "$dir"/bench/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  ran=$((ran + 1))
  echo "== $b"
  QT_QPA_PLATFORM=offscreen "$b"
  status=$?
  [ "$status" -eq 0 ] && continue
  if [ "$status" -gt 128 ]; then
    reason="killed by SIG$(kill -l $((status - 128)))"
  else
    reason="exit status $status"
  fi
  echo "== $b failed: $reason"
  failed+=("$b ($reason)")
done
if [ "$ran" -eq 0 ]; then
  echo "== No benchmark found in $dir/bench" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "== Benchmarks that failed:" >&2
  printf '   %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "== All $ran benchmarks ran to their end"
