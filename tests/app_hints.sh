#!/usr/bin/env bash
# Every move taken from a hint: the autoplayer gives each hint's price in
# coins, asks for it and plays the screw and hole it points at. Every level
# of each range given must print "completed" and the run must exit with 0.
# The player has seen the first level's and the boosters' lessons (which
# keep the board for themselves while they run), not the hint's.
# Usage: app_hints.sh BINARY SAVETOOL SEED RANGE... (a range is N or A-B).
set -u
. "$(dirname "$0")/autoplay_checks.sh"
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
  check_every_level_completed "$seed" "$range" "$status" "$dir/out.txt" " by hints"
done
exit 0
