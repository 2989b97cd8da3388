#!/usr/bin/env bash
# A new player from start-up: the first level opens with its tutorial, and
# the player follows the hand, tapping where the state dump says it points
# (each run starts afresh and replays the taps found so far). The tutorial
# is then finished in the save, and the next start opens the main menu.
set -u
binary="$1"
savetool="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

dump() {  # STATE PYTHON-EXPRESSION: prints its value
  python3 - "$@" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
print(eval(sys.argv[2]))
PY
}
check() {  # STATE PYTHON-CONDITION...
  python3 - "$@" <<'CHECK'
import json, sys
state = json.load(open(sys.argv[1]))
for condition in sys.argv[2:]:
    assert eval(condition), (condition, state["tutorial"], state["page"])
CHECK
}
# run NAME FRAMES: a fresh data folder, the taps so far, a dump at the end.
run() {
  rm -rf "$dir/$1"
  "$binary" --headless --frames "$2" --taps "$dir/taps.txt" --data-dir "$dir/$1" --dump-state "$dir/$1.json" \
    2>"$dir/$1.log" || { cat "$dir/$1.log"; exit 1; }
}
pointer() {  # STATE: the hand's screen point as "X Y"
  dump "$1" '"%d %d" % tuple(round(v) for v in state["tutorial"]["pointer"]["screen"])'
}

: > "$dir/taps.txt"
run first 150  # the loading screen is up for 2 s
check "$dir/first.json" 'state["page"] == "UIGame"' 'state["displayedLevelIndex"] == 0' \
  'state["tutorial"]["running"] == {"id": "FirstLevel", "step": 1}' \
  'state["tutorial"]["pointer"]["animation"] == "Click"' \
  'state["tutorial"]["message"] == "<color=#FF0000>Tap</color> to unscrew!"' \
  'not state["timer"]["running"]' '[b["name"] for b in state["buttons"]] == []' || exit 1
echo "150 $(pointer "$dir/first.json")" >> "$dir/taps.txt"

run second 180
check "$dir/second.json" 'state["tutorial"]["running"] == {"id": "FirstLevel", "step": 2}' \
  'state["selectedScrew"] == 0' 'state["tutorial"]["message"] == "<color=#FF0000>Tap</color> to place screw!"' || exit 1
echo "180 $(pointer "$dir/second.json")" >> "$dir/taps.txt"

run third 420
check "$dir/third.json" 'state["tutorial"]["running"] is None' 'state["tutorial"]["pointer"] is None' \
  'state["tutorial"]["message"] is None' 'state["tutorial"]["finished"]["FirstLevel"]' \
  '"tutorialComplete" in state["audio"]["soundsStarted"]' 'state["levelSave"]["MaxReachedLevelIndex"] == 1' || exit 1

# The same player starts the game again.
"$binary" --headless --frames 150 --data-dir "$dir/third" --dump-state "$dir/again.json" 2>/dev/null || exit 1
check "$dir/again.json" 'state["page"] == "UIMainMenu"' 'state["tutorial"]["running"] is None' \
  'state["tutorial"]["finished"]["FirstLevel"]' || exit 1

# A player past the first level reaches the level where removing a screw
# unlocks: the unlock popup is closed, the lit button tapped, the booster
# applied to a screw the dump names. The tutorial is then finished and the
# player holds the booster's default amount.
booster="Booster RemoveScrew"
past() {  # data folder
  mkdir -p "$1" && "$savetool" put "$1/save" "TUTORIAL:FirstLevel" '{"isActive":false,"isFinished":true,"progress":0}' \
    >/dev/null || { echo "could not prepare $1"; exit 1; }
}
boosted() {  # NAME FRAMES: level 6 from a prepared folder, the taps so far
  rm -rf "$dir/$1"
  past "$dir/$1"
  "$binary" --headless --level 6 --frames "$2" --taps "$dir/taps.txt" --data-dir "$dir/$1" \
    --dump-state "$dir/$1.json" 2>"$dir/$1.log" || { cat "$dir/$1.log"; exit 1; }
}
printf '200 button Got It Button\n' > "$dir/taps.txt"
boosted lit 240
check "$dir/lit.json" 'state["displayedLevelIndex"] == 5' \
  'state["tutorial"]["running"] == {"id": "PURemoveScrew", "step": 1}' 'state["tutorial"]["dimmed"]' \
  'state["tutorial"]["pointer"]["animation"] == "Show"' \
  '"'"$booster"'" in state["tutorial"]["lifted"]' 'state["boosters"]["RemoveScrew"]["amount"] == 1' \
  'not state["timer"]["running"]' || exit 1
echo "240 button $booster" >> "$dir/taps.txt"
boosted selected 260
check "$dir/selected.json" 'state["tutorial"]["running"] == {"id": "PURemoveScrew", "step": 2}' \
  'state["boosters"]["RemoveScrew"]["selected"]' 'not state["tutorial"]["dimmed"]' \
  'state["tutorial"]["message"] == "<color=#FF0000>Tap</color> on the screw to remove it!"' || exit 1
echo "260 world $(dump "$dir/selected.json" '"%g %g" % tuple(state["screws"][0]["position"])')" >> "$dir/taps.txt"
boosted used 320
check "$dir/used.json" 'state["tutorial"]["running"] is None' 'state["tutorial"]["finished"]["PURemoveScrew"]' \
  'state["tutorial"]["message"] is None' 'state["tutorial"]["lifted"] == []' \
  'state["boosters"]["RemoveScrew"]["amount"] == 2' || exit 1

# A player holding five of the booster closes the game during its lesson
# (the stock is cut to one) and starts it again on the same data folder:
# the lesson is over and the five are back.
rm -rf "$dir/closed"
past "$dir/closed"
"$savetool" put "$dir/closed/save" "powerUp_RemoveScrew" '{"Amount":5,"IsUnlocked":false}' >/dev/null ||
  { echo "could not prepare $dir/closed"; exit 1; }
printf '200 button Got It Button\n' > "$dir/closed.txt"
"$binary" --headless --level 6 --frames 240 --taps "$dir/closed.txt" --data-dir "$dir/closed" \
  --dump-state "$dir/closing.json" 2>/dev/null || exit 1
check "$dir/closing.json" 'state["tutorial"]["running"] == {"id": "PURemoveScrew", "step": 1}' \
  'state["boosters"]["RemoveScrew"]["amount"] == 1' || exit 1
"$binary" --headless --frames 10 --data-dir "$dir/closed" --dump-state "$dir/reopened.json" 2>/dev/null || exit 1
check "$dir/reopened.json" 'state["tutorial"]["running"] is None' 'state["tutorial"]["finished"]["PURemoveScrew"]' \
  'state["boosters"]["RemoveScrew"]["amount"] == 5' 'state["boosters"]["RemoveScrew"]["unlocked"]' || exit 1
