#!/usr/bin/env bash
# A whole level heard through the state dump: the menu's play button, the
# screw lifted and placed, the level won, the caught plank taken away, the
# home button; the menu's music, then the level's, then the menu's again;
# confetti over the level-complete page.
set -u
binary="$1"
savetool="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/taps.txt" <<'TAPS'
# play (the loading screen is up for 2 s), the one move of level 1, then home
200 270 812
300 world 0 -1
315 world 0 2
TAPS
# A player past the first-level tutorial, whose first start shows the menu.
past_tutorial() {  # data folder
  mkdir -p "$1" && "$savetool" put "$1/save" "TUTORIAL:FirstLevel" '{"isActive":false,"isFinished":true,"progress":0}' \
    >/dev/null || { echo "could not prepare $1"; exit 1; }
}
run() {
  past_tutorial "$dir/data-$1"
  "$binary" --headless --frames "$1" --taps "$dir/taps.txt" --dump-state "$dir/state.json" \
    --data-dir "$dir/data-$1" 2>/dev/null || { echo "the run of $1 frames failed"; exit 1; }
}
run 150
python3 - "$dir/state.json" <<'CHECK' || exit 1
import json, sys
audio = json.load(open(sys.argv[1]))["audio"]
assert audio["music"] == "menuMusic", audio
assert audio["soundsStarted"] == [], audio
assert audio["musicVolume"] == 1 and audio["soundVolume"] == 1, audio
CHECK
run 420
python3 - "$dir/state.json" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
assert state["page"] == "UIComplete", state["page"]
assert state["audio"]["music"] == "levelMusic", state["audio"]
assert state["audio"]["soundsStarted"] == ["buttonSound", "screwPick", "screwPlace", "levelComplete",
                                           "plankComplete"], state["audio"]
assert "Level Complete" in state["particles"]["active"], state["particles"]
CHECK
echo "700 270 742" >> "$dir/taps.txt"  # the home button
run 800
python3 - "$dir/state.json" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
assert state["page"] == "UIMainMenu", state["page"]
assert state["audio"]["soundsStarted"][-1] == "buttonSound", state["audio"]
assert state["audio"]["music"] == "menuMusic", state["audio"]
assert state["particles"]["active"] == [], state["particles"]
CHECK
