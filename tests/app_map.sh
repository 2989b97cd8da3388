#!/usr/bin/env bash
# The level map and the settings page through scripted runs: a player at
# level 26 drags the map, taps the button of a level already won and plays
# it; a player turns sound off in settings and finds it off after a restart;
# a player wins levels 1 and 2 from the map and, after a restart, finds the
# map at level 3 with the coins won.
set -u
binary="$1"
savetool="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

check() {  # STATE PYTHON-CONDITION...
  python3 - "$@" <<'CHECK'
import json, sys
state = json.load(open(sys.argv[1]))
for condition in sys.argv[2:]:
    assert eval(condition), (condition, state["page"], state["map"], state["settings"], state["audio"])
CHECK
}

# A save at level 26 (index 25), made by the game itself and then moved on.
"$binary" --headless --level 1 --frames 5 --data-dir "$dir/a" 2>/dev/null || exit 1
"$savetool" put "$dir/a/save" level \
  '{"MaxReachedLevelIndex":25,"RealLevelIndex":25,"DisplayLevelIndex":25,"IsPlayingRandomLevel":false,"LastPlayerLevelIndex":25}' \
  >/dev/null || exit 1

"$binary" --headless --frames 200 --dump-state "$dir/open.json" --data-dir "$dir/a" 2>/dev/null || exit 1
check "$dir/open.json" 'state["page"] == "UIMainMenu"' 'state["map"]["lowestChunk"] == 2' \
  'state["map"]["firstLevelShown"] <= 25 <= state["map"]["lastLevelShown"]' || exit 1
# Screen y of the current level's button as the map opens.
opened="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["map"]["currentLevelButton"][1])' "$dir/open.json")"

# The finger pushes the map up by a third of the screen (earlier levels come
# into view) and lets go; then the button of level 24 starts level 24.
cat > "$dir/drag.txt" <<'TAPS'
200 drag 510 700 510 380 30
TAPS
cp "$dir/drag.txt" "$dir/play.txt"
printf '300 button Map Level 24\n' >> "$dir/play.txt"
"$binary" --headless --frames 260 --taps "$dir/drag.txt" --dump-state "$dir/dragged.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/dragged.json" "state['map']['currentLevelButton'][1] < $opened - 300" 'not state["map"]["moving"]' \
  'state["page"] == "UIMainMenu"' || exit 1
"$binary" --headless --frames 400 --taps "$dir/play.txt" --dump-state "$dir/play.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/play.json" 'state["page"] == "UIGame"' 'state["displayedLevelIndex"] == 23' 'state["levelLoaded"]' \
  'state["map"] is None' || exit 1

# Sound off in settings, and still off in the next run on the same data.
cat > "$dir/sound.txt" <<'TAPS'
200 button Settings Button
240 button Sound Toggle
TAPS
"$binary" --headless --frames 280 --taps "$dir/sound.txt" --dump-state "$dir/sound.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/sound.json" 'state["page"] == "UISettings"' 'state["settings"]["sound"] is False' \
  'state["settings"]["music"] is True' 'state["audio"]["soundVolume"] == 0' || exit 1
"$binary" --headless --frames 200 --taps <(printf '150 button Settings Button\n') --dump-state "$dir/again.json" \
  --data-dir "$dir/a" 2>/dev/null || exit 1
check "$dir/again.json" 'state["settings"]["sound"] is False' 'state["audio"]["soundVolume"] == 0' \
  'state["audio"]["musicVolume"] == 1' || exit 1

# Levels 1 and 2 won from the map in one run, by a player past the first
# level's tutorial; after a restart the map opens at level 3, the coins kept.
cp -r "$(dirname "$0")/../content" "$dir/content"
sed -i 's/"showTutorial": true/"showTutorial": false/' "$dir/content/game_data.json"
grep -q '"showTutorial": false' "$dir/content/game_data.json" || { echo "the tutorial was not turned off"; exit 1; }
cat > "$dir/two.txt" <<'TAPS'
200 button Map Level 1
# the screw under the plank goes up, and the plank falls
300 world 0 -1
310 world 0 2
700 button Home Button
850 button Map Level 2
# both screws of the left plank into the two free holes, then the right
# plank's into the holes the left one left
950 world -3 0
960 world -2 3
1020 world -1 0
1030 world 2 3
1110 world 1 0
1120 world -3 0
1180 world 3 0
1190 world -1 0
TAPS
"$binary" --headless --content "$dir/content" --frames 1450 --taps "$dir/two.txt" --dump-state "$dir/two.json" \
  --data-dir "$dir/b" 2>/dev/null || exit 1
check "$dir/two.json" 'state["page"] == "UIComplete"' 'state["levelSave"]["MaxReachedLevelIndex"] == 2' \
  'state["coins"] == 100 + 50 + 50' || exit 1
"$binary" --headless --content "$dir/content" --frames 200 --dump-state "$dir/restarted.json" --data-dir "$dir/b" \
  2>/dev/null || exit 1
check "$dir/restarted.json" 'state["page"] == "UIMainMenu"' 'state["coins"] == 200' \
  'state["map"]["lowestChunk"] == 0' 'state["map"]["firstLevelShown"] <= 2 <= state["map"]["lastLevelShown"]' \
  'state["map"]["currentLevelButton"] == [b["rect"] for b in state["buttons"] if b["name"] == "Map Level 3"][0]' \
  '[b["label"] for b in state["buttons"] if b["name"] == "Play Button"] == ["LEVEL 3"]' || exit 1
