#!/usr/bin/env bash
# Every move taken from a hint: the autoplayer gives each hint's price in
# coins, asks for it and plays the screw and hole it points at. Every level
# of each range given must print "completed" and the run must exit with 0.
# The player has seen the first level's and the boosters' lessons (which
# keep the board for themselves while they run), not the hint's.
# Usage: app_hints.sh BINARY SAVETOOL SEED RANGE... (a range is N or A-B).
set -u
binary="$1"
savetool="$2"
seed="$3"
shift 3
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for range in "$@"; do
  data="$dir/data-$range"
  mkdir -p "$data"
  for lesson in FirstLevel PURemovePlank PUExtraHole PURemoveScrew PUTimer; do
    "$savetool" put "$data/save" "TUTORIAL:$lesson" '{"isActive":false,"isFinished":true,"progress":0}' > /dev/null || exit 1
  done
  "$binary" --headless --autoplay "$range" --hints --seed "$seed" --data-dir "$data" > "$dir/out.txt" 2> "$dir/err.txt"
  status=$?
  cat "$dir/out.txt"
  if [ "${range#*-}" != "$range" ]; then expected=$(( ${range#*-} - ${range%-*} + 1 )); else expected=1; fi
  completed="$(grep -c '^level [0-9]*: completed ([0-9]* moves, [0-9.]* s)$' "$dir/out.txt")"
  if [ "$completed" -ne "$expected" ]; then
    echo "seed $seed, range '$range': $completed of $expected levels completed by hints:"
    grep FAILED "$dir/out.txt" | sed "s/^/seed $seed: /"
    exit 1
  fi
  if [ "$status" -ne 0 ]; then echo "seed $seed, range '$range': expected exit status 0, got $status"; exit 1; fi
done
exit 0
