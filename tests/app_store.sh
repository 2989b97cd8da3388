#!/usr/bin/env bash
# The skin store through scripted button taps. A skin bought for coins (the
# coins earned with the store's video button) and selected stays selected
# after a restart, and the next level is built in it. A video product of
# three videos reads 1/3 and 2/3 and is owned and selected on the third.
set -u
binary="$1"
savetool="$2"
source_content="$(dirname "$0")/../content"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
. "$(dirname "$0")/support/returning_player.sh"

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
returning_player "$binary" "$savetool" "$dir/a" || exit 1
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
  'state["skins"]["databases"][0]["selected"] == "night"' 'state["skins"]["boardSkin"] == "night"' || exit 1

# Night for three videos instead, on a copy of the content.
cp -r "$source_content" "$dir/content"
sed -i 's/"skinId": "night", "purchaseType": "InGameCurrency", "cost": 200/"skinId": "night", "purchaseType": "RewardedVideo", "cost": 3/' \
  "$dir/content/store/store.json"
grep -q '"RewardedVideo", "cost": 3' "$dir/content/store/store.json" || { echo "the store copy was not changed"; exit 1; }
videos() {  # FRAMES WATCHED: open the store and watch WATCHED videos for night, a tap every 120 frames
  {
    echo "200 button Store Button"
    for i in $(seq 1 "$2"); do
      echo "$((140 + 120 * i)) button Skin Item night"
      echo "$((150 + 120 * i)) button Rewarded Video Reward Button"
    done
  } > "$dir/videos.txt"
  returning_player "$binary" "$savetool" "$dir/v$2" || exit 1
  "$binary" --headless --frames "$1" --taps "$dir/videos.txt" --content "$dir/content" --dump-state "$dir/videos.json" \
    --data-dir "$dir/v$2" 2>/dev/null || exit 1
}
videos 300 1
check "$dir/videos.json" "$(tile night)['price'] == '1/3'" "not $(tile night)['unlocked']" || exit 1
videos 420 2
check "$dir/videos.json" "$(tile night)['price'] == '2/3'" 'state["skins"]["databases"][0]["selected"] == "wood"' || exit 1
videos 540 3
check "$dir/videos.json" "$(tile night)['unlocked']" "$(tile night)['selected']" "$(tile night)['price'] == ''" \
  'state["skins"]["databases"][0]["selected"] == "night"' 'state["coins"] == 100' || exit 1
exit 0
