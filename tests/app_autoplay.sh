#!/usr/bin/env bash
# The built-in solver plays levels headless through taps: every level of each
# range given must print "completed" and the run must exit with status 0.
# A failure names the seed; the game's line names the level and the move.
# Usage: app_autoplay.sh BINARY SEED RANGE... (a range is "" for all levels, N or A-B).
set -u
. "$(dirname "$0")/autoplay_checks.sh"
binary="$1"
seed="$2"
shift 2
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for range in "$@"; do
  if [ -z "$range" ]; then set -- --autoplay; else set -- --autoplay "$range"; fi
  "$binary" --headless "$@" --seed "$seed" --data-dir "$dir/data-$range" > "$dir/out.txt" 2>"$dir/err.txt"
  status=$?
  cat "$dir/out.txt"
  check_every_level_completed "$seed" "$range" "$status" "$dir/out.txt"
done
# A run cut short by its frame limit reports every level it did not finish.
"$binary" --headless --autoplay 1-3 --frames 30 --seed 7 --data-dir "$dir/short" > "$dir/out.txt" 2>/dev/null
status=$?
if [ "$status" -ne 1 ]; then echo "a cut-short run: expected exit status 1, got $status"; exit 1; fi
if [ "$(grep -c '^level [1-3]: FAILED: not reached: the game had not finished loading when the run stopped at its frame limit of 30 frames$' "$dir/out.txt")" -ne 3 ]; then
  echo "a cut-short run printed:"; cat "$dir/out.txt"; exit 1
fi
exit 0
