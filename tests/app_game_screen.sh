#!/usr/bin/env bash
# The game page through scripted button taps, checked in the state dump: a
# booster announced at its level, bought with coins from the purchase popup
# and used on the board; and a stage replayed for coins. The boosters are
# those of tests/game/fixtures/boosterbar (extra hole from level 5, none
# owned, 100 coins a pack) over the shipped levels; a player past the
# tutorials, with a new player's 100 coins. The level is
# loaded at frame 122.
set -u
binary="$1"
source_root="$2"
savetool="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
content="$dir/content"
cp -r "$source_root/content" "$content"
cp "$source_root/tests/game/fixtures/boosterbar/powerups.json" "$content/powerups.json"

# run NAME LEVEL FRAMES TAPS: a new player who has been through every
# tutorial, so a newly unlocked booster is not handed out for its tutorial;
# the dump is $dir/NAME.json
run() {
  local name="$1" level="$2" frames="$3" taps="$4" tutorial
  mkdir -p "$dir/data-$name" || exit 1
  for tutorial in FirstLevel PURemovePlank PUExtraHole PURemoveScrew PUTimer; do
    "$savetool" put "$dir/data-$name/save" "TUTORIAL:$tutorial" '{"isActive":false,"isFinished":true,"progress":0}' \
      >/dev/null || { echo "could not prepare the player of $name"; exit 1; }
  done
  printf '%b' "$taps" > "$dir/$name.taps"
  "$binary" --headless --content "$content" --data-dir "$dir/data-$name" --level "$level" --frames "$frames" \
    --taps "$dir/$name.taps" --dump-state "$dir/$name.json" 2>"$dir/$name.log"
  local status=$?
  if [ "$status" -ne 0 ]; then echo "$name: exit status $status"; cat "$dir/$name.log"; exit 1; fi
}
check() {
  python3 - "$dir" || exit 1
}

announce='160 button Got It Button\n170 button Got It Button\n'
run locked 4 150 ''
run announced 5 150 ''
run offered 5 190 "$announce"'180 button Booster AddExtraHole\n'
run bought 5 210 "$announce"'180 button Booster AddExtraHole\n195 button Buy Booster Button\n'
run used 5 260 "$announce"'180 button Booster AddExtraHole\n195 button Buy Booster Button\n'\
'205 button Booster AddExtraHole\n215 world -3 -3\n'
check <<'CHECK'
import json, sys
d = sys.argv[1]
def load(name):
    return json.load(open(d + "/" + name + ".json"))
def button(state, kind):
    return next(b for b in state["boosterBar"] if b["type"] == kind)

s = load("locked")
assert button(s, "AddExtraHole") == {"type": "AddExtraHole", "shown": True, "count": "", "badge": "none",
                                     "locked": True, "lockText": "LEVEL 5"}, s["boosterBar"]
assert s["popups"] == [], s["popups"]
s = load("announced")
assert s["popups"] == [{"popup": "PUUIUnlockPanel", "page": 0, "boosters": ["AddExtraHole", "RemoveScrew"]}], s["popups"]
s = load("offered")
assert s["popups"] == [{"popup": "PUUIPurchasePanel", "booster": "AddExtraHole", "pay": "coins"}], s["popups"]
hole = button(s, "AddExtraHole")
assert hole["badge"] == "purchase" and not hole["locked"], hole
assert button(s, "DestroyPlank") == {"type": "DestroyPlank", "shown": True, "count": "1", "badge": "count",
                                     "locked": False, "lockText": ""}, s["boosterBar"]
assert s["coins"] == 100, s["coins"]
s = load("bought")
assert s["popups"] == [] and s["coins"] == 0, (s["popups"], s["coins"])
assert button(s, "AddExtraHole")["count"] == "1" and s["boosters"]["AddExtraHole"]["amount"] == 1, s["boosters"]
before = len(s["boardHoles"])
s = load("used")
assert s["boosters"]["AddExtraHole"]["amount"] == 0, s["boosters"]
assert len(s["boardHoles"]) == before + 1, (before, s["boardHoles"])
assert abs(s["boardHoles"][-1]["position"][0] + 3) < 1e-3 and abs(s["boardHoles"][-1]["position"][1] + 3) < 1e-3, s["boardHoles"]
assert button(s, "AddExtraHole")["badge"] == "purchase", s["boosterBar"]
CHECK

# Replay: on level 2 the left screw moves up into a free hole, then the
# stage is bought again for its 50 coins: the screws are back where they began.
move='160 world -3 0\n170 world -2 3\n'
run moved 2 200 "$move"
run replay_offer 2 215 "$move"'200 button Replay Button\n'
run replayed 2 260 "$move"'200 button Replay Button\n220 button Replay For Coins Button\n'
check <<'CHECK'
import json, sys
d = sys.argv[1]
def load(name):
    return json.load(open(d + "/" + name + ".json"))
def screws(state):
    return sorted((round(s["position"][0], 2), round(s["position"][1], 2)) for s in state["screws"])

start = load("replay_offer")
assert start["popups"] == [{"popup": "ReplayPopupBehavior"}], start["popups"]
assert not start["timer"]["running"], start["timer"]
moved = load("moved")
s = load("replayed")
assert s["page"] == "UIGame" and s["popups"] == [], (s["page"], s["popups"])
assert s["coins"] == start["coins"] - 50, (start["coins"], s["coins"])
assert (-2.0, 3.0) in screws(moved), screws(moved)
assert screws(s) == [(-3.0, 0.0), (-1.0, 0.0), (1.0, 0.0), (3.0, 0.0)], screws(s)
assert s["timer"]["running"] == s["timer"]["enabled"], s["timer"]
CHECK
