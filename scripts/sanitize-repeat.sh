#!/usr/bin/env bash
# Runs the whole sanitizer suite (scripts/sanitize.sh, ctest at -j$(nproc)) N times
# in a row and counts the runs that failed, to tell a flaky failure from a mended
# one. Usage: sanitize-repeat.sh N [ctest arguments]. Each run's output is kept in
# $BUILD_DIR/repeat/run-I.log (build-asan/ by default); the failed tests of each
# failed run are listed. Exits 1 when any run failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:?usage: sanitize-repeat.sh N [ctest arguments]}"
shift
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "sanitize-repeat: N is a positive count, not \"$runs\"" >&2; exit 2; }
logs="${BUILD_DIR:-$root/build-asan}/repeat"
mkdir -p "$logs"

failed=0
for ((i = 1; i <= runs; i++)); do
  log="$logs/run-$i.log"
  if "$root/scripts/sanitize.sh" "$@" >"$log" 2>&1; then
    echo "run $i/$runs: passed ($(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" || echo 'no count'))"
  else
    failed=$((failed + 1))
    echo "run $i/$runs: FAILED, see $log"
    # ctest lists the failed tests after "The following tests FAILED:".
    sed -n '/The following tests FAILED:/,$p' "$log" | sed -n '2,$p' | grep -E '^[[:space:]]+[0-9]+ - ' || tail -n 5 "$log"
  fi
done
echo "sanitizer suite: $((runs - failed)) of $runs runs passed, $failed failed"
((failed == 0))
