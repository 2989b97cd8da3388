#!/usr/bin/env bash
# Coins and lives across runs on one data folder: a completed level's coins
# are there in the next run; a life spent from the menu is back in a run
# that stands 20 minutes later (--clock-offset); the save holds the time
# played; a quit right after Play costs that one life only; a clock set back
# and forward again finds the lives where it left them; infinite lives under
# a clock set back a year last no longer than their grant.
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

# Play, and quit 1.75 s later while the start's life is still to be taken.
past_tutorial "$dir/quit"
printf '200 button Play Button\n260 button Exit Button\n290 button Quit Button\n305 button Quit Confirm Button\n' \
  > "$dir/quit.txt"
"$binary" --headless --frames 500 --taps "$dir/quit.txt" --data-dir "$dir/quit" --dump-state "$dir/quit.json" 2>/dev/null
check "$dir/quit.json" 'state["page"] == "UIMainMenu" and state["lives"]["count"] == 4'

# Clock paths from a life spent just now: back 20 minutes, right again;
# then 30 years back (the wait shows its days) and right again.
past_tutorial "$dir/clock"
"$binary" --headless --frames 400 --taps "$dir/play.txt" --data-dir "$dir/clock" 2>/dev/null
clock() {  # NAME OFFSET CONDITION
  "$binary" --headless --frames 10 --clock-offset "$2" --data-dir "$dir/clock" --dump-state "$dir/$1.json" 2>/dev/null
  check "$dir/$1.json" "$3"
}
clock back -1200 'state["lives"]["count"] == 4 and 2380 < state["lives"]["secondsLeft"] <= 2400'
clock right 0 'state["lives"]["count"] == 4 and 1180 < state["lives"]["secondsLeft"] <= 1200'
clock far_past -946080000 'state["lives"]["count"] == 4 and state["lives"]["text"].startswith("10950d 00:")'
clock right_again 0 'state["lives"]["count"] == 4 and 1170 < state["lives"]["secondsLeft"] <= 1200'
clock forward 1200 'state["lives"]["count"] == 5 and state["lives"]["text"] == "FULL!"'

# Infinite lives until an hour from now, under a clock set back a year.
past_tutorial "$dir/infinite"
end="$(python3 -c 'import time; print(((int(time.time()) + 3600) * 10**7 + 621355968000000000) | (1 << 63))')"
end=$((end))  # the stored field is signed
"$savetool" put "$dir/infinite/save" "Lives" \
  '{"livesCount":5,"infiniteLives":true,"dateBinary":'"$end"',"firstTime":false}' >/dev/null || exit 1
"$binary" --headless --frames 10 --clock-offset -31536000 --data-dir "$dir/infinite" --dump-state "$dir/year.json" \
  2>/dev/null
check "$dir/year.json" 'state["lives"]["infinite"] and 3500 < state["lives"]["secondsLeft"] <= 3600'
