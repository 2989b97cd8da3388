#!/usr/bin/env bash
# Each booster finishes a board that cannot be finished without it, through
# --booster and scripted taps, checked in the state dump. The boards are
# tests/game/fixtures/boosters (levels and boosters over the shipped content).
# The level is loaded at frame 122; taps come from frame 160.
set -u
binary="$1"
source_root="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
content="$dir/content"
cp -r "$source_root/content" "$content"
rm -rf "$content/levels"
cp -r "$source_root/tests/game/fixtures/boosters/levels" "$content/levels"
cp "$source_root/tests/game/fixtures/boosters/powerups.json" "$content/powerups.json"

# run NAME LEVEL FRAMES TAPS [OPTIONS...]: a fresh player; the dump is $dir/NAME.json
run() {
  local name="$1" level="$2" frames="$3" taps="$4"
  shift 4
  printf '%b' "$taps" > "$dir/$name.taps"
  "$binary" --headless --content "$content" --data-dir "$dir/data-$name" --level "$level" --frames "$frames" \
    --taps "$dir/$name.taps" --dump-state "$dir/$name.json" "$@" 2>"$dir/$name.log"
  local status=$?
  if [ "$status" -ne 0 ]; then echo "$name: exit status $status"; cat "$dir/$name.log"; exit 1; fi
}
check() {
  python3 - "$dir" "$@" || exit 1
}

# Destroy plank: three screws pin the only plank and no hole is free.
run plank_selected 1 150 ''  --booster DestroyPlank
run plank 1 260 '160 world 1 0\n' --booster DestroyPlank
run plank_without 1 260 '160 world 1 0\n'
# The same player again, with none left: --booster gives one.
"$binary" --headless --content "$content" --data-dir "$dir/data-plank" --level 1 --frames 260 \
  --taps "$dir/plank.taps" --dump-state "$dir/plank_again.json" --booster DestroyPlank 2>/dev/null || exit 1
check <<'CHECK'
import json, sys
d = sys.argv[1]
s = json.load(open(d + "/plank_selected.json"))
assert s["boosters"]["DestroyPlank"]["selected"] is True, s["boosters"]
s = json.load(open(d + "/plank.json"))
assert s["page"] == "UIComplete", s["page"]
assert s["boosters"]["DestroyPlank"] == {"amount": 0, "unlocked": False, "selected": False, "busy": False,
                                        "freezeSecondsLeft": None}, s["boosters"]
assert [p["active"] for p in s["planks"]] == [False], s["planks"]
assert len(s["screws"]) == 3 and all(h["occupied"] for h in s["boardHoles"]), s["screws"]
assert s["levelSave"]["MaxReachedLevelIndex"] == 1, s["levelSave"]
s = json.load(open(d + "/plank_again.json"))
assert s["page"] == "UIComplete" and s["boosters"]["DestroyPlank"]["amount"] == 0, (s["page"], s["boosters"])
s = json.load(open(d + "/plank_without.json"))
assert s["page"] == "UIGame" and s["planks"][0]["active"], (s["page"], s["planks"])
CHECK

# Extra hole: a plank hangs from the only screw; the new hole takes it.
run hole_added 2 165 '160 world 3 -3\n' --booster AddExtraHole
run hole 2 400 '160 world 3 -3\n170 world 0 3\n180 world 3 -3\n' --booster AddExtraHole
run hole_without 2 400 '160 world 3 -3\n170 world 0 3\n180 world 3 -3\n'
check <<'CHECK'
import json, sys
d = sys.argv[1]
s = json.load(open(d + "/hole_added.json"))
holes = s["boardHoles"]
assert len(holes) == 2 and not holes[1]["occupied"], holes
assert abs(holes[1]["position"][0] - 3) < 1e-3 and abs(holes[1]["position"][1] + 3) < 1e-3, holes
assert s["boosters"]["AddExtraHole"]["amount"] == 1 and not s["boosters"]["AddExtraHole"]["selected"], s["boosters"]
s = json.load(open(d + "/hole.json"))
assert s["page"] == "UIComplete", s["page"]
assert s["screws"][0]["holes"] == [{"board": 1}], s["screws"]
s = json.load(open(d + "/hole_without.json"))
assert s["page"] == "UIGame" and len(s["boardHoles"]) == 1, (s["page"], s["boardHoles"])
CHECK

# Remove screw: the same board; pulling its screw lets the plank fall. The
# first booster is announced at level 3: its popup is closed first.
run screw_highlighted 3 150 '' --booster RemoveScrew
run screw 3 400 '160 button Got It Button\n170 world 0 3\n' --booster RemoveScrew
run screw_without 3 400 '160 button Got It Button\n170 world 0 3\n'
check <<'CHECK'
import json, sys
d = sys.argv[1]
s = json.load(open(d + "/screw_highlighted.json"))
assert s["boosters"]["RemoveScrew"]["selected"] is True, s["boosters"]
s = json.load(open(d + "/screw.json"))
assert s["page"] == "UIComplete", s["page"]
assert s["screws"] == [] and s["boosters"]["RemoveScrew"]["amount"] == 1, (s["screws"], s["boosters"])
s = json.load(open(d + "/screw_without.json"))
assert s["page"] == "UIGame" and s["selectedScrew"] == 0, (s["page"], s["selectedScrew"])
CHECK

# Timer freeze: 10 s on the clock (the shortest a stage may have), running
# from the level's load to frame 722; the screw moved at once at frame 674,
# 0.8 s before the end, leaves the plank too little time to fall. The
# freeze (3 s here) runs from the level's load to frame 302 and puts the end
# off by as much, so the same late move finishes the board.
late='674 world 0 6\n677 world 3 -4\n'
run freeze_frozen 4 290 "$late" --booster Timer
run freeze_resumed 4 310 "$late" --booster Timer
run freeze 4 850 "$late" --booster Timer
run freeze_without 4 800 "$late"
check <<'CHECK'
import json, sys
d = sys.argv[1]
s = json.load(open(d + "/freeze_frozen.json"))
t, b = s["timer"], s["boosters"]["Timer"]
assert not t["running"] and t["timeLeft"] == 10, t
assert b["busy"] and b["amount"] == 0 and 0.1 < b["freezeSecondsLeft"] < 0.3, b
s = json.load(open(d + "/freeze_resumed.json"))
t, b = s["timer"], s["boosters"]["Timer"]
assert t["running"] and 9.8 < t["timeLeft"] < 9.95, t
assert not b["busy"] and b["freezeSecondsLeft"] is None and b["amount"] == 0, b
s = json.load(open(d + "/freeze.json"))
assert s["page"] == "UIComplete", s["page"]
s = json.load(open(d + "/freeze_without.json"))
assert s["page"] == "UIGameOver", s["page"]
CHECK
echo "every booster finished its board"
