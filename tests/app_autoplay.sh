#!/usr/bin/env bash
# The built-in solver plays levels headless through taps: every level of each
# range given must print "completed" and the run must exit with status 0.
# A failure names the seed; the game's line names the level and the move.
# Usage: app_autoplay.sh BINARY SEED RANGE... (a range is "" for all levels, N or A-B).
set -u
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
  if [ -z "$range" ]; then
    expected="$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["levels"]))' \
      "$(dirname "$0")/../content/levels/database.json")"
  elif [ "${range#*-}" != "$range" ]; then
    expected=$(( ${range#*-} - ${range%-*} + 1 ))
  else
    expected=1
  fi
  completed="$(grep -c '^level [0-9]*: completed ([0-9]* moves, [0-9.]* s)$' "$dir/out.txt")"
  if [ "$completed" -ne "$expected" ]; then
    echo "seed $seed, range '$range': $completed of $expected levels completed:"
    grep FAILED "$dir/out.txt" | sed "s/^/seed $seed: /"
    exit 1
  fi
  if [ "$status" -ne 0 ]; then echo "seed $seed, range '$range': expected exit status 0, got $status"; exit 1; fi
done
# A run cut short by its frame limit reports every level it did not finish.
"$binary" --headless --autoplay 1-3 --frames 30 --seed 7 --data-dir "$dir/short" > "$dir/out.txt" 2>/dev/null
status=$?
if [ "$status" -ne 1 ]; then echo "a cut-short run: expected exit status 1, got $status"; exit 1; fi
if [ "$(grep -c '^level [1-3]: FAILED: not reached: the game had not finished loading when the run stopped at its frame limit of 30 frames$' "$dir/out.txt")" -ne 3 ]; then
  echo "a cut-short run printed:"; cat "$dir/out.txt"; exit 1
fi
exit 0
