#!/usr/bin/env bash
# Coins and lives across runs on one data folder: a completed level's coins
# are there in the next run; a life spent from the menu is back in a run
# that stands 20 minutes later (--clock-offset); the save holds the time played.
set -u
binary="$1"
savetool="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# A player past the first-level tutorial, whose first start shows the menu.
past_tutorial() {  # data folder
  mkdir -p "$1" && "$savetool" put "$1/save" "TUTORIAL:FirstLevel" '{"isActive":false,"isFinished":true,"progress":0}' \
    >/dev/null || { echo "could not prepare $1"; exit 1; }
}
check() {  # state file, python assertion over `state`
  python3 - "$1" "$2" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
assert eval(sys.argv[2]), (sys.argv[2], state["coins"], state["lives"])
CHECK
}
"$binary" --headless --autoplay 1 --data-dir "$dir/coins" --dump-state "$dir/won.json" >/dev/null 2>&1 ||
  { echo "level 1 was not completed"; exit 1; }
check "$dir/won.json" 'state["coins"] == 150'
"$binary" --headless --frames 10 --data-dir "$dir/coins" --dump-state "$dir/again.json" 2>/dev/null
check "$dir/again.json" 'state["coins"] == 150'

printf '200 button Play Button\n' > "$dir/play.txt"
past_tutorial "$dir/lives"
"$binary" --headless --frames 400 --taps "$dir/play.txt" --data-dir "$dir/lives" --dump-state "$dir/spent.json" \
  2>/dev/null
check "$dir/spent.json" 'state["lives"]["count"] == 4 and 1190 < state["lives"]["secondsLeft"] <= 1200'
# The file holds the time played up to its last write: the life spent by the
# tap on Play at frame 200 is written within half a second of it.
game_time="$("$savetool" dump "$dir/lives/save" | sed -n '1s/.* gameTime=\([^ ]*\) .*/\1/p')"
python3 -c 'import sys; assert 200 / 60 < float(sys.argv[1]) <= 400 / 60 + 0.001, sys.argv[1]' "$game_time" ||
  { echo "the save holds a game time of '$game_time' after 400 frames"; exit 1; }
"$binary" --headless --frames 10 --clock-offset 300 --data-dir "$dir/lives" --dump-state "$dir/later.json" 2>/dev/null
check "$dir/later.json" 'state["lives"]["count"] == 4 and state["lives"]["secondsLeft"] <= 900'
"$binary" --headless --frames 10 --clock-offset 1200 --data-dir "$dir/lives" --dump-state "$dir/restored.json" \
  2>/dev/null
check "$dir/restored.json" 'state["lives"] == {"count": 5, "infinite": False, "secondsLeft": 0.0, "text": "FULL!"}'
