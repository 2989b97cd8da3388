#!/usr/bin/env bash
# The skin store through scripted button taps. A skin bought for coins (the
# coins earned with the store's video button) and selected stays selected
# after a restart, and the next level is built in it. The video tab's skin
# of three videos reads 1/3 and 2/3 and is owned and selected on the third.
# On a 1080-wide phone, on both tabs, every tile is a named skin, the
# preview turns and every button is at least 116 pixels (7 mm) each way.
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

check() {  # STATE PYTHON-CONDITION...
  python3 - "$@" <<'CHECK'
import json, sys
state = json.load(open(sys.argv[1]))
for condition in sys.argv[2:]:
    assert eval(condition), (condition, state["skins"], state["coins"], state["page"])
CHECK
}
tile() {  # the store tile of a product in a state, as a Python expression
  echo "[t for t in state['skins']['store']['tiles'] if t['product'] == '$1'][0]"
}

# 100 coins to start, 100 more for a video: night costs 200.
cat > "$dir/buy.txt" <<'TAPS'
200 button Store Button
260 button Store Coins For Video Button
270 button Rewarded Video Reward Button
420 button Skin Item night
TAPS
past_tutorial "$dir/a"
"$binary" --headless --frames 450 --taps "$dir/buy.txt" --dump-state "$dir/bought.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/bought.json" 'state["page"] == "Skin Store"' 'state["coins"] == 0' \
  'state["skins"]["databases"][0] == {"selected": "night", "unlocked": ["wood", "night"]}' \
  "$(tile night)['selected'] and not $(tile night)['interactable']" "$(tile wood)['interactable']" \
  'state["skins"]["boardSkin"] == "night"' || exit 1

printf '200 button Play Button\n' > "$dir/play.txt"
"$binary" --headless --frames 320 --taps "$dir/play.txt" --dump-state "$dir/played.json" --data-dir "$dir/a" \
  2>/dev/null || exit 1
check "$dir/played.json" 'state["page"] == "UIGame"' 'state["levelLoaded"]' \
  'state["skins"]["databases"][0]["selected"] == "night"' 'state["skins"]["boardSkin"] == "night"' \
  'state["skins"]["store"] == {"open": False, "tab": "boards", "scrolls": False, "scrollSteps": 0, "scrollStep": 0,
                               "previewTurnDegrees": None, "tiles": []}' || exit 1

videos() {  # FRAMES WATCHED: open the store's video tab and watch WATCHED videos for pastel
  {
    echo "200 button Store Button"
    echo "250 button Store Tab videos"
    for i in $(seq 1 "$2"); do
      echo "$((140 + 120 * i)) button Skin Item pastel"
      echo "$((150 + 120 * i)) button Rewarded Video Reward Button"
    done
  } > "$dir/videos.txt"
  past_tutorial "$dir/v$2"
  "$binary" --headless --frames "$1" --taps "$dir/videos.txt" --dump-state "$dir/videos.json" --data-dir "$dir/v$2" \
    2>/dev/null || exit 1
}
videos 300 1
check "$dir/videos.json" 'state["skins"]["store"]["tab"] == "videos"' "$(tile pastel)['price'] == '1/3'" \
  'not state["skins"]["store"]["scrolls"] and state["skins"]["store"]["scrollSteps"] == 0' \
  "not $(tile pastel)['unlocked']" || exit 1
videos 420 2
check "$dir/videos.json" "$(tile pastel)['price'] == '2/3'" 'state["skins"]["databases"][0]["selected"] == "wood"' || exit 1
videos 540 3
check "$dir/videos.json" "$(tile pastel)['unlocked']" "$(tile pastel)['selected']" "$(tile pastel)['price'] == ''" \
  'state["skins"]["databases"][0]["selected"] == "pastel"' 'state["coins"] == 100' || exit 1

past_tutorial "$dir/p"
for tab in boards videos; do
  printf '200 button Store Button\n250 button Store Tab videos\n' | head -n "$([ "$tab" = videos ] && echo 2 || echo 1)" \
    > "$dir/phone.txt"
  "$binary" --headless --screen 1080x1920 --frames 330 --taps "$dir/phone.txt" --dump-state "$dir/phone.json" \
    --data-dir "$dir/p" 2>/dev/null || exit 1
  check "$dir/phone.json" "state['skins']['store']['tab'] == '$tab'" 'len(state["skins"]["store"]["tiles"]) >= 3' \
    'all(t["name"] for t in state["skins"]["store"]["tiles"])' \
    'state["skins"]["store"]["previewTurnDegrees"] is not None' \
    'all(min(b["rect"][2:]) >= 116 for b in state["buttons"] if b["reachable"])' || exit 1
done
exit 0
