#!/usr/bin/env bash
# Level 1 won through scripted taps on the board, checked in the state dump;
# a malformed tap script is refused with its line number (exit status 2).
set -u
binary="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/taps.txt" <<'TAPS'
# the loading screen is up for 2 s; then the screw under the plank goes up
160 world 0 -1
170 world 0 2
TAPS
"$binary" --headless --level 1 --frames 400 --taps "$dir/taps.txt" --dump-state "$dir/state.json" \
  --data-dir "$dir/data" 2>/dev/null
status=$?
if [ "$status" -ne 0 ]; then echo "expected exit status 0, got $status"; exit 1; fi
python3 - "$dir/state.json" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
assert state["page"] == "UIComplete", state["page"]
assert state["levelSave"]["MaxReachedLevelIndex"] == 1, state["levelSave"]
assert state["displayedLevelIndex"] == 1, state
# The complete page's texts as the player sees them, each with its glyphs' box on screen.
texts = {t["text"]: t for t in state["texts"]}
assert "+50" in texts, sorted(texts)
for t in state["texts"]:
    assert set(t) == {"name", "text", "rect", "fits", "covered"}, t
    x, y, w, h = t["rect"]
    assert w > 0 and h > 0 and 0 <= x and x + w <= 540 and 0 <= y and y + h <= 960, t
    assert t["fits"] and not t["covered"], t
assert texts["+50"]["name"] == "Reward Amount", texts["+50"]
CHECK
printf '10 300 400\n12 world 0\n' > "$dir/bad.txt"
output="$("$binary" --headless --frames 1 --taps "$dir/bad.txt" --data-dir "$dir/data" 2>&1)"
status=$?
if [ "$status" -ne 2 ]; then echo "expected exit status 2 for a bad script, got $status"; exit 1; fi
case "$output" in
  *"bad.txt: line 2:"*) exit 0 ;;
  *) echo "unexpected output: $output"; exit 1 ;;
esac
