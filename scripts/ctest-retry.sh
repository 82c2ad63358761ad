#!/usr/bin/env bash
# Runs every test of a build folder; tests that fail get one more run, and their names are
# printed so that a pass on the retry is never mistaken for a clean pass.
# Usage: scripts/ctest-retry.sh <build folder> [extra ctest arguments]
set -u
dir=$1
shift
ctest --test-dir "$dir" --output-on-failure "$@" && exit 0
failed="$dir/Testing/Temporary/LastTestsFailed.log"
[ -s "$failed" ] || exit 1
echo "== Tests that failed and run once more:"
sed 's/^[0-9]*:/   /' "$failed"
ctest --test-dir "$dir" --output-on-failure --rerun-failed "$@"
status=$?
echo "== Tests that needed a retry (see above):"
sed 's/^[0-9]*:/   /' "$failed"
exit $status
