#!/usr/bin/env bash
# Whatever interrupts a level takes none of the player's time or boosters,
# driven headless by scripted taps and read back from the state dump:
#   a pause opened as the last plank of a stage falls still holds the clock
#   once the next stage has begun, until continue;
#   a pause page or a replay-stage offer opened as the last plank of the
#   level falls closes with the level and does not come back in the next;
#   an interstitial shown on the way into a level and a rewarded video
#   watched for a booster hold game time, the countdown and the music until
#   they close;
#   a freeze that ends under the pause page leaves the clock held;
#   a booster selected when the player quits is not selected in the next
#   level, where it is still locked, and a tap there is the screw's.
set -u
binary="$1"
source_root="$2"
savetool="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp -r "$source_root/content" "$dir/content"
# Interstitials at once: the first one comes as the level starts.
cp -r "$source_root/content" "$dir/ads-at-once"
python3 - "$dir/ads-at-once/ads.json" <<'EDIT' || exit 1
import json, sys
path = sys.argv[1]
ads = json.load(open(path))
ads["interstitialFirstStartDelay"] = ads["interstitialStartDelay"] = 0
json.dump(ads, open(path, "w"), indent=2)
EDIT
# The remove-screw booster sold for a video (two a video), none owned, from level 5.
cp -r "$source_root/content" "$dir/video-boosters"
cp "$source_root/tests/game/fixtures/boosterbar/powerups.json" "$dir/video-boosters/powerups.json"

run() {  # NAME CONTENT FRAMES [OPTIONS...]: taps from $dir/NAME.txt, state in $dir/NAME.json
  local name="$1" content="$2" frames="$3"
  shift 3
  mkdir -p "$dir/data-$name" && "$savetool" put "$dir/data-$name/save" "TUTORIAL:FirstLevel" \
    '{"isActive":false,"isFinished":true,"progress":0}' >/dev/null || { echo "could not prepare $name"; exit 1; }
  "$binary" --headless --content "$dir/$content" --frames "$frames" --taps "$dir/$name.txt" \
    --dump-state "$dir/$name.json" --data-dir "$dir/data-$name" "$@" 2>"$dir/$name.log" ||
    { echo "$name: the run failed"; cat "$dir/$name.log"; exit 1; }
}
check() {  # NAME PYTHON-CONDITION...: `state` is NAME's dump, `other(N)` another run's
  python3 - "$dir" "$@" <<'CHECK' || exit 1
import json, os, sys
folder, name = sys.argv[1], sys.argv[2]
def other(n):
    return json.load(open(os.path.join(folder, n + ".json")))
state = other(name)
names = [b["name"] for b in state["buttons"]]
for condition in sys.argv[3:]:
    assert eval(condition), (name, condition, state["pages"], state["stageIndex"], state["timer"], state["popups"],
                             state["timeScale"], state["audio"]["music"], names)
CHECK
}
taps() { cat > "$dir/$1.txt"; }

# Level 4, stage 1 solved: its last plank falls from frame 260.
stage='160 world -2 2\n170 world 0 4\n190 world -2 -1\n200 world 0 -4\n220 world 2 2\n230 world -2 2\n'\
'250 world 2 -1\n260 world -2 -1\n'
printf "$stage"'270 button Exit Button\n' | taps stage-paused
run stage-paused content 600 --level 4
printf "$stage"'270 button Exit Button\n600 button Continue Button\n' | taps stage-continued
run stage-continued content 700 --level 4
check stage-paused 'state["stageIndex"] == 1' 'state["pages"] == ["UIGame", "UIPause"]' 'not state["timer"]["running"]' \
  'state["timer"]["timeLeft"] == 90' 'state["timer"]["holds"] == ["Pause"]'
check stage-continued 'state["pages"] == ["UIGame"]' 'state["timer"]["running"]' '88 < state["timer"]["timeLeft"] < 90'

# Level 1 solved: its plank falls from frame 170; the next level starts at 520.
won='160 world 0 -1\n170 world 0 2\n'
for opened in "Exit Button" "Replay Button"; do
  name="level-end-$(echo "$opened" | cut -d' ' -f1)"
  printf "$won"'176 button %s\n' "$opened" | taps "$name"
  run "$name" content 400 --level 1
  printf "$won"'176 button %s\n520 button Next Level Button\n' "$opened" | taps "$name-next"
  run "$name-next" content 700 --level 1
  check "$name" 'state["pages"] == ["UIComplete"]' 'state["popups"] == []' '"Continue Button" not in names' \
    'state["timer"]["holds"] == []'
  check "$name-next" 'state["displayedLevelIndex"] == 1' 'state["pages"] == ["UIGame"]' 'state["popups"] == []' \
    'state["timer"]["running"]' '"Continue Button" not in names' '"Replay Close Button" not in names'
done

# The interstitial covers level 2 from its start at frame 122.
: | taps interstitial
run interstitial ads-at-once 600 --level 2
printf '600 button Interstitial Close Button\n' | taps interstitial-closed
run interstitial-closed ads-at-once 700 --level 2
check interstitial 'state["ads"]["fullScreenAdShown"]' 'state["timer"]["timeLeft"] == 90' \
  'not state["timer"]["running"]' 'state["timer"]["holds"] == ["FullScreenAd"]' 'state["timeScale"] == 0' \
  'state["audio"]["music"] is None'
check interstitial-closed 'not state["ads"]["fullScreenAdShown"]' 'state["timer"]["running"]' \
  '88 < state["timer"]["timeLeft"] < 90' 'state["timeScale"] == 1' 'state["audio"]["music"] == "levelMusic"'

# Level 6: the purchase popup's video for two remove-screw boosters, up from frame 181.
video='160 button Booster RemoveScrew\n180 button Watch Video Button\n'
printf "$video" | taps video-up
run video-up video-boosters 200 --level 6
printf "$video" | taps video-watched-long
run video-watched-long video-boosters 600 --level 6
printf "$video"'600 button Rewarded Video Reward Button\n' | taps video-rewarded
run video-rewarded video-boosters 700 --level 6
check video-watched-long 'state["ads"]["fullScreenAdShown"]' \
  'state["timer"]["timeLeft"] == other("video-up")["timer"]["timeLeft"]' 'state["timeScale"] == 0' \
  'state["audio"]["music"] is None' 'state["timer"]["holds"] == ["FullScreenAd"]'
check video-rewarded 'state["boosters"]["RemoveScrew"]["amount"] == 2' 'state["timer"]["running"]' \
  '0 < other("video-up")["timer"]["timeLeft"] - state["timer"]["timeLeft"] < 100 / 60' \
  'state["audio"]["music"] == "levelMusic"'

# Level 13: a ten-second freeze used as the level starts, the pause page over it at frame 200.
printf '200 button Exit Button\n' | taps freeze-paused
run freeze-paused content 900 --level 13 --booster Timer
printf '200 button Exit Button\n900 button Continue Button\n' | taps freeze-continued
run freeze-continued content 1000 --level 13 --booster Timer
check freeze-paused 'not state["boosters"]["Timer"]["busy"]' 'not state["timer"]["running"]' \
  'state["timer"]["timeLeft"] == 90' 'state["timer"]["holds"] == ["Pause"]'
check freeze-continued 'state["timer"]["running"]' '88 < state["timer"]["timeLeft"] < 90'

# Level 10: remove-screw picked, then quit; Play starts level 1, where the booster is locked.
cat <<'TAPS' | taps selected-quit
160 button Booster RemoveScrew
180 button Exit Button
220 button Quit Button
240 button Quit Confirm Button
330 button Play Button
480 world 0 -1
TAPS
run selected-quit content 540 --level 10
check selected-quit 'state["displayedLevelIndex"] == 0' 'not state["boosters"]["RemoveScrew"]["selected"]' \
  'state["boosters"]["RemoveScrew"]["amount"] == 2' 'state["selectedScrew"] is not None'
echo "interruptions: every case held"
