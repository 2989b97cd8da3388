#!/usr/bin/env bash
# A level lost on time offers a revive for a rewarded video. Scripted taps
# press the revive button and then one of the offline video's buttons:
# GET REWARD revives (the game page is back with the clock running again),
# CLOSE refuses (the game-over page stays, the clock stays stopped).
set -u
binary="$1"
source_content="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp -r "$source_content" "$dir/content"
# Ten seconds a stage, the shortest a stage may have: level 1 is lost about
# twelve seconds into the run; no first-level tutorial, which would hold the clock.
python3 - "$dir/content/game_data.json" <<'EDIT' || exit 1
import json, sys
path = sys.argv[1]
data = json.load(open(path))
data["gameplayTimer"] = {"enabled": True, "value": 10}
data["showTutorial"] = False
json.dump(data, open(path, "w"), indent=2)
EDIT
for answer in accept refuse; do
  if [ "$answer" = accept ]; then button="Rewarded Video Reward Button"; else button="Rewarded Video Close Button"; fi
  cat > "$dir/$answer.txt" <<TAPS
# the game-over page has popped in by frame 900
900 button Revive Button
920 button $button
TAPS
  "$binary" --headless --level 1 --content "$dir/content" --frames 1000 --taps "$dir/$answer.txt" \
    --dump-state "$dir/$answer.json" --data-dir "$dir/data-$answer" 2>/dev/null
  status=$?
  if [ "$status" -ne 0 ]; then echo "$answer: expected exit status 0, got $status"; exit 1; fi
  python3 - "$dir/$answer.json" "$answer" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
answer = sys.argv[2]
ads = state["ads"]
assert ads["forcedAds"] and ads["bannerShown"], ads
assert ads["loaded"]["rewardedVideo"], ads
names = [b["name"] for b in state["buttons"]]
assert "Rewarded Video Reward Button" not in names, names  # the video is closed
if answer == "accept":
    assert state["page"] == "UIGame", state["page"]
    assert state["timer"]["running"], state["timer"]
    assert 25 < state["timer"]["timeLeft"] <= 30, state["timer"]
    # A watched video holds interstitials back for 30 s.
    assert 25 < ads["secondsUntilInterstitial"] <= 30, ads
else:
    assert state["page"] == "UIGameOver", state["page"]
    assert not state["timer"]["running"], state["timer"]
    assert "Revive Button" in names, names
CHECK
done

# The replay-stage offer's video button replays the stage only for a watched
# video: closed early, or with no video to show (advertising switched off),
# the offer stays open and the countdown stays held where it was.
cp -r "$dir/content" "$dir/no-ads"
python3 - "$dir/no-ads/monetization.json" <<'EDIT' || exit 1
import json, sys
path = sys.argv[1]
data = json.load(open(path))
data["isModuleActive"] = False
json.dump(data, open(path, "w"), indent=2)
EDIT
for answer in accept refuse none; do
  content="$dir/content"
  case "$answer" in
    accept) video="260 button Rewarded Video Reward Button" ;;
    refuse) video="260 button Rewarded Video Close Button" ;;
    none) video=""; content="$dir/no-ads" ;;
  esac
  printf '200 button Replay Button\n240 button Replay For Video Button\n%s\n' "$video" > "$dir/replay-$answer.txt"
  "$binary" --headless --level 2 --content "$content" --frames 330 --taps "$dir/replay-$answer.txt" \
    --dump-state "$dir/replay-$answer.json" --data-dir "$dir/replay-data-$answer" 2>/dev/null || exit 1
  python3 - "$dir/replay-$answer.json" "$answer" <<'CHECK' || exit 1
import json, sys
state = json.load(open(sys.argv[1]))
offer_open = {"popup": "ReplayPopupBehavior"} in state["popups"]
if sys.argv[2] == "accept":
    assert not offer_open and state["timer"]["running"], (state["popups"], state["timer"])
else:
    assert offer_open and not state["timer"]["running"], (sys.argv[2], state["popups"], state["timer"])
CHECK
done
