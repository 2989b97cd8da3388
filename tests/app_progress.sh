#!/usr/bin/env bash
# Progress lasts across a restart: level 1 won through taps in one run is
# reached in the next run on the same data folder, whose menu offers level 2
# and starts it through a scripted tap on the play button. The same through
# a window closed under a virtual display, when one can be had, and through
# a run killed without a chance to save.
set -u
binary="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/win.txt" <<'TAPS'
# the loading screen is up for 2 s; then the screw under the plank goes up
160 world 0 -1
170 world 0 2
TAPS
printf '200 button Play Button\n' > "$dir/play.txt"

check() {  # STATE PYTHON-CONDITION...
  python3 - "$@" <<'CHECK'
import json, sys
state = json.load(open(sys.argv[1]))
for condition in sys.argv[2:]:
    assert eval(condition), (condition, state["levelSave"], state["page"], state["buttons"])
CHECK
}

"$binary" --headless --level 1 --frames 400 --taps "$dir/win.txt" --data-dir "$dir/a" 2>"$dir/first.log" || exit 1
# Start-up links the system-message bar, so messages can be shown.
if grep -q "No system messages template" "$dir/first.log"; then cat "$dir/first.log"; exit 1; fi
"$binary" --headless --frames 150 --dump-state "$dir/menu.json" --data-dir "$dir/a" 2>/dev/null || exit 1
check "$dir/menu.json" 'state["levelSave"]["MaxReachedLevelIndex"] == 1' 'state["page"] == "UIMainMenu"' \
  '[b["label"] for b in state["buttons"] if b["name"] == "Play Button"] == ["LEVEL 2"]' || exit 1
"$binary" --headless --frames 300 --taps "$dir/play.txt" --dump-state "$dir/play.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/play.json" 'state["page"] == "UIGame"' 'state["displayedLevelIndex"] == 1' 'state["levelLoaded"]' || exit 1

# Killed without a word (as a phone's system kills a backgrounded game):
# the levels won before the kill are on the disk.
"$binary" --headless --autoplay 1-50 --seed 7 --data-dir "$dir/k" >"$dir/killed.out" 2>/dev/null &
player=$!
for _ in $(seq 1 600); do
  grep -q "^level 2: completed" "$dir/killed.out" && break
  sleep 0.05
done
kill -KILL "$player" 2>/dev/null
wait "$player" 2>/dev/null
grep -q "^level 2: completed" "$dir/killed.out" || { echo "the killed run never won level 2"; exit 1; }
grep -q "^autoplay:" "$dir/killed.out" && { echo "the run ended before it was killed"; exit 1; }
"$binary" --headless --frames 150 --dump-state "$dir/killed.json" --data-dir "$dir/k" 2>/dev/null || exit 1
check "$dir/killed.json" 'state["levelSave"]["MaxReachedLevelIndex"] >= 1' || exit 1

# A tap on a button that is not there stops the run, naming the line.
printf '# nothing\n200 button No Such Button\n' > "$dir/missing.txt"
output="$("$binary" --headless --frames 300 --taps "$dir/missing.txt" --data-dir "$dir/b" 2>&1)"
status=$?
if [ "$status" -ne 2 ]; then echo "expected exit status 2 for a missing button, got $status"; exit 1; fi
case "$output" in
  *"missing.txt: line 2: frame 200: no active button is named \"No Such Button\""*) ;;
  *) echo "unexpected output: $output"; exit 1 ;;
esac

# In a window, closed while the second level is being played (SDL takes the
# terminate signal as the window's close): the autoplayer says when the first
# is won, however slowly the machine draws.
command -v xvfb-run >/dev/null || exit 0
xvfb-run -a -s "-screen 0 720x1280x24" "$binary" --autoplay 1-2 --seed 7 --data-dir "$dir/w" \
  >"$dir/window.out" 2>/dev/null &
runner=$!
for _ in $(seq 1 600); do
  grep -q "^level 1: completed" "$dir/window.out" && break
  sleep 0.1
done
grep -q "^level 1: completed" "$dir/window.out" || { echo "the window run never won level 1"; kill "$runner"; exit 1; }
pkill -TERM -f -- "^$binary --autoplay 1-2 --seed 7 --data-dir $dir/w"
wait "$runner"
"$binary" --headless --frames 150 --dump-state "$dir/window.json" --data-dir "$dir/w" 2>/dev/null || exit 1
check "$dir/window.json" 'state["levelSave"]["MaxReachedLevelIndex"] >= 1' || exit 1
