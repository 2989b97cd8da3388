#!/usr/bin/env bash
# The pages around a level, driven headless by scripted taps on named
# buttons and read back from the state dump after the last frame:
#   pause holds the countdown, continue lets it run on;
#   quit costs a life at full lives and none below;
#   a level lost on time is revived for a video with 30 s and the board as it was, and then won;
#   a lost level replayed costs a life;
#   the complete page's reward tripled for a video (+200 for 50) or refused (on to the next level);
#   with no life left, replay opens the add-lives panel, whose video gives the life replay spends;
#   nothing that interrupts a level takes the player's time or boosters:
#     a pause opened as the last plank of a stage falls still holds the clock
#     once the next stage has begun, until continue;
#     a pause page or a replay-stage offer opened as the last plank of the
#     level falls closes with the level and does not come back in the next;
#     an interstitial shown on the way into a level and a rewarded video
#     watched for a booster hold game time, the countdown and the music
#     until they close;
#     a freeze that ends under the pause page leaves the clock held;
#     a booster picked when the player quits is not picked in the next
#     level, where it is still locked, and a tap there is the screw's.
# Every tap on a page's button plays the button sound (but the add-lives
# panel's, which opens its video at once, and the ads' own).
set -u
binary="$1"
source_content="$2"
savetool="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp -r "$source_content" "$dir/content"
# Ten seconds a stage, the shortest a stage may have: level 1 is lost about
# twelve seconds into the run.
cp -r "$source_content" "$dir/short"
python3 - "$dir/short/game_data.json" <<'EDIT' || exit 1
import json, sys
path = sys.argv[1]
data = json.load(open(path))
data["gameplayTimer"] = {"enabled": True, "value": 10}
json.dump(data, open(path, "w"), indent=2)
EDIT
# Interstitials at once: the first one comes as the level starts.
cp -r "$source_content" "$dir/ads-at-once"
python3 - "$dir/ads-at-once/ads.json" <<'EDIT' || exit 1
import json, sys
path = sys.argv[1]
ads = json.load(open(path))
ads["interstitialFirstStartDelay"] = ads["interstitialStartDelay"] = 0
json.dump(ads, open(path, "w"), indent=2)
EDIT
# The remove-screw booster sold for a video (two a video), none owned, from level 5.
cp -r "$source_content" "$dir/video-boosters"
cp "$source_content/../tests/game/fixtures/boosterbar/powerups.json" "$dir/video-boosters/powerups.json"

# A new data folder holds a player past the first-level walk-through, so
# the level opens with the whole game page.
past_tutorial() {  # DATA-DIR
  mkdir -p "$1" && "$savetool" put "$1/save" "TUTORIAL:FirstLevel" '{"isActive":false,"isFinished":true,"progress":0}' \
    >/dev/null || { echo "could not prepare $1"; exit 1; }
}
run() {  # NAME CONTENT FRAMES DATA-DIR [OPTIONS...]: taps from $dir/NAME.txt, state in $dir/NAME.json
  local name="$1" content="$2" frames="$3" data="$4"
  shift 4
  [ -e "$dir/$data/save" ] || past_tutorial "$dir/$data"
  "$binary" --headless --content "$dir/$content" --frames "$frames" --taps "$dir/$name.txt" \
    --dump-state "$dir/$name.json" --data-dir "$dir/$data" "$@" 2>"$dir/$name.log" ||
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
# The placeholder ads' buttons are the ads'; the add-lives panel's video
# button goes straight to the video.
taps = [l for l in open(os.path.join(folder, name + ".txt"))
        if " button " in l and "Rewarded Video" not in l and "Interstitial" not in l and "Add Life Button" not in l]
clicks = state["audio"]["soundsStarted"].count("buttonSound")
for condition in sys.argv[3:] + ["clicks >= len(taps)"]:
    assert eval(condition), (name, condition, state["pages"], state["stageIndex"], state["timer"], state["popups"],
                             state["lives"], state["coins"], state["levelEnd"], names)
CHECK
}
taps() { cat > "$dir/$1.txt"; }

# Pause: the clock stands while the page is open; continue lets it run on.
printf '200 button Exit Button\n' | taps paused
run paused content 260 p1 --level 1
printf '200 button Exit Button\n' | taps paused-longer
run paused-longer content 400 p2 --level 1
printf '200 button Exit Button\n300 button Continue Button\n' | taps continued
run continued content 400 p3 --level 1
check paused 'state["page"] == "UIPause"' 'not state["timer"]["running"]'
check paused-longer 'state["page"] == "UIPause"' 'not state["timer"]["running"]' \
  'state["timer"]["timeLeft"] == other("paused")["timer"]["timeLeft"]'
check continued 'state["page"] == "UIGame"' 'state["timer"]["running"]' \
  '0 < other("paused")["timer"]["timeLeft"] - state["timer"]["timeLeft"] < 100 / 60'

# Quit: at full lives one life goes; a level started from the menu has
# spent its life already, and its quit costs none.
printf '200 button Exit Button\n240 button Quit Button\n260 button Quit Confirm Button\n' | taps quit-full
run quit-full content 320 q1 --level 1
check quit-full 'state["page"] == "UIMainMenu"' 'state["lives"]["count"] == 4'
printf '200 button Play Button\n400 button Exit Button\n440 button Quit Button\n460 button Quit Confirm Button\n' |
  taps quit-below
run quit-below content 520 q2
check quit-below 'state["page"] == "UIMainMenu"' 'state["lives"]["count"] == 4'
# Cancelled, the question goes and the pause page stays with the clock held.
printf '200 button Exit Button\n240 button Quit Button\n260 button Quit Cancel Button\n' | taps quit-cancelled
run quit-cancelled content 320 q3 --level 1
check quit-cancelled 'state["page"] == "UIPause"' 'not state["levelEnd"]["quitPopUpShown"]' \
  'not state["timer"]["running"]' 'state["lives"]["count"] == 5'

# Revive: 30 s on the clock, the board as the countdown left it, and the level can still be won.
printf '# lost at about frame 850\n' | taps failed
run failed short 890 r0 --level 1
cat <<'TAPS' | taps revived
900 button Revive Button
920 button Rewarded Video Reward Button
TAPS
run revived short 940 r1 --level 1
check failed 'state["page"] == "UIGameOver"' 'state["timer"]["timeLeft"] == 0'
check revived 'state["page"] == "UIGame"' 'state["timer"]["running"]' '29 < state["timer"]["timeLeft"] <= 30' \
  'state["screws"] == other("failed")["screws"]' 'state["planks"] == other("failed")["planks"]'
cat <<'TAPS' | taps revived-won
900 button Revive Button
920 button Rewarded Video Reward Button
1000 world 0 -1
1010 world 0 2
TAPS
run revived-won short 1200 r2 --level 1
check revived-won 'state["page"] == "UIComplete"' 'state["levelSave"]["MaxReachedLevelIndex"] == 1'

# Replay: a life for a fresh start of the level.
printf '900 button Replay Button\n' | taps replayed
run replayed short 1000 r3 --level 1
check replayed 'state["page"] == "UIGame"' 'state["lives"]["count"] == 4' 'state["levelLoaded"]' \
  'state["timer"]["running"]' '8 < state["timer"]["timeLeft"] <= 10'

# The complete page: 50 coins counted up and flown in, then tripled for a video.
cat <<'TAPS' | taps multiplied
160 world 0 -1
170 world 0 2
400 button Multiply Reward Button
420 button Rewarded Video Reward Button
TAPS
run multiplied content 600 m1 --level 1
check multiplied 'state["page"] == "UIComplete"' 'state["coins"] == 100 + 200' \
  'state["levelEnd"]["complete"] == {"reward": 50, "coinsInFlight": 0, "rewardText": "+150"}' \
  '"Next Level Button" in [b["name"] for b in state["buttons"]]'
cat <<'TAPS' | taps refused
160 world 0 -1
170 world 0 2
400 button Multiply Reward Button
420 button Rewarded Video Close Button
TAPS
run refused content 520 m2 --level 1
check refused 'state["page"] == "UIGame"' 'state["coins"] == 100 + 50' 'state["displayedLevelIndex"] == 1'
# Mid count-up: the line counts towards +50 and the coins have not landed.
cat <<'TAPS' | taps counting
160 world 0 -1
170 world 0 2
TAPS
run counting content 250 m3 --level 1
check counting 'state["page"] == "UIComplete"' 'state["levelEnd"]["complete"]["coinsInFlight"] == 50' \
  'state["levelEnd"]["complete"]["rewardText"] in ["+%d" % n for n in range(1, 50)]'

# No life left: replay opens the add-lives panel; its video gives the life
# the next replay spends.
printf '200 button Exit Button\n240 button Quit Button\n260 button Quit Confirm Button\n' | taps spend
run spend content 320 l0 --level 1
python3 - "$dir/l0/save" "$savetool" <<'EMPTY' || exit 1
import json, subprocess, sys
save, tool = sys.argv[1], sys.argv[2]
entry = next(l for l in subprocess.run([tool, "dump", save], capture_output=True, text=True, check=True).stdout
             .splitlines() if '"livesCount"' in l)
lives = json.loads(entry.split(" ", 2)[2])
lives["livesCount"] = 0  # the restoration clock just started: twenty minutes to the next life
subprocess.run([tool, "put", save, "Lives", json.dumps(lives)], check=True, capture_output=True)
EMPTY
cp -r "$dir/l0" "$dir/l1"
printf '900 button Replay Button\n' | taps no-lives
run no-lives short 940 l0 --level 1
check no-lives 'state["page"] == "UIGameOver"' 'state["lives"]["count"] == 0' 'state["levelEnd"]["addLivesPanelOpened"]' \
  '"Add Life Button" in [b["name"] for b in state["buttons"]]'
cat <<'TAPS' | taps life-bought
900 button Replay Button
940 button Add Life Button
960 button Rewarded Video Reward Button
1020 button Replay Button
TAPS
run life-bought short 1080 l1 --level 1
check life-bought 'state["page"] == "UIGame"' 'state["lives"]["count"] == 0' \
  'not state["levelEnd"]["addLivesPanelOpened"]' 'state["levelLoaded"]'

# Level 4, stage 1 solved: its last plank falls from frame 260.
stage='160 world -2 2\n170 world 0 4\n190 world -2 -1\n200 world 0 -4\n220 world 2 2\n230 world -2 2\n'\
'250 world 2 -1\n260 world -2 -1\n'
printf "$stage"'270 button Exit Button\n' | taps stage-paused
run stage-paused content 600 i-stage-paused --level 4
printf "$stage"'270 button Exit Button\n600 button Continue Button\n' | taps stage-continued
run stage-continued content 700 i-stage-continued --level 4
check stage-paused 'state["stageIndex"] == 1' 'state["pages"] == ["UIGame", "UIPause"]' 'not state["timer"]["running"]' \
  'state["timer"]["timeLeft"] == 90' 'state["timer"]["holds"] == ["Pause"]'
check stage-continued 'state["pages"] == ["UIGame"]' 'state["timer"]["running"]' '88 < state["timer"]["timeLeft"] < 90'

# Level 1 solved: its plank falls from frame 170; the next level starts at 520.
won='160 world 0 -1\n170 world 0 2\n'
for opened in "Exit Button" "Replay Button"; do
  name="level-end-$(echo "$opened" | cut -d' ' -f1)"
  printf "$won"'176 button %s\n' "$opened" | taps "$name"
  run "$name" content 400 "i-$name" --level 1
  printf "$won"'176 button %s\n520 button Next Level Button\n' "$opened" | taps "$name-next"
  run "$name-next" content 700 "i-$name-next" --level 1
  check "$name" 'state["pages"] == ["UIComplete"]' 'state["popups"] == []' '"Continue Button" not in names' \
    'state["timer"]["holds"] == []'
  check "$name-next" 'state["displayedLevelIndex"] == 1' 'state["pages"] == ["UIGame"]' 'state["popups"] == []' \
    'state["timer"]["running"]' '"Continue Button" not in names' '"Replay Close Button" not in names'
done

# The interstitial covers level 2 from its start at frame 122.
: | taps interstitial
run interstitial ads-at-once 600 i-interstitial --level 2
printf '600 button Interstitial Close Button\n' | taps interstitial-closed
run interstitial-closed ads-at-once 700 i-interstitial-closed --level 2
check interstitial 'state["ads"]["fullScreenAdShown"]' 'state["timer"]["timeLeft"] == 90' \
  'not state["timer"]["running"]' 'state["timer"]["holds"] == ["FullScreenAd"]' 'state["timeScale"] == 0' \
  'state["audio"]["music"] is None'
check interstitial-closed 'not state["ads"]["fullScreenAdShown"]' 'state["timer"]["running"]' \
  '88 < state["timer"]["timeLeft"] < 90' 'state["timeScale"] == 1' 'state["audio"]["music"] == "levelMusic"'

# Level 6: the purchase popup's video for two remove-screw boosters, up from frame 181.
video='160 button Booster RemoveScrew\n180 button Watch Video Button\n'
printf "$video" | taps video-up
run video-up video-boosters 200 i-video-up --level 6
printf "$video" | taps video-watched-long
run video-watched-long video-boosters 600 i-video-watched-long --level 6
printf "$video"'600 button Rewarded Video Reward Button\n' | taps video-rewarded
run video-rewarded video-boosters 700 i-video-rewarded --level 6
check video-watched-long 'state["ads"]["fullScreenAdShown"]' \
  'state["timer"]["timeLeft"] == other("video-up")["timer"]["timeLeft"]' 'state["timeScale"] == 0' \
  'state["audio"]["music"] is None' 'state["timer"]["holds"] == ["FullScreenAd"]'
check video-rewarded 'state["boosters"]["RemoveScrew"]["amount"] == 2' 'state["timer"]["running"]' \
  '0 < other("video-up")["timer"]["timeLeft"] - state["timer"]["timeLeft"] < 100 / 60' \
  'state["audio"]["music"] == "levelMusic"'

# Level 13: a ten-second freeze used as the level starts, the pause page over it at frame 200.
printf '200 button Exit Button\n' | taps freeze-paused
run freeze-paused content 900 i-freeze-paused --level 13 --booster Timer
printf '200 button Exit Button\n900 button Continue Button\n' | taps freeze-continued
run freeze-continued content 1000 i-freeze-continued --level 13 --booster Timer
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
run selected-quit content 540 i-selected-quit --level 10
check selected-quit 'state["displayedLevelIndex"] == 0' 'not state["boosters"]["RemoveScrew"]["selected"]' \
  'state["boosters"]["RemoveScrew"]["amount"] == 2' 'state["selectedScrew"] is not None'

# Level 13: the freeze used, then tapped again with none left: its purchase
# popup is up when the countdown runs out, and is gone in the replayed level.
cat <<'TAPS' | taps purchase-lost
400 button Booster Timer
460 button Booster Timer
7000 button Replay Button
TAPS
run purchase-lost content 7600 i-purchase-lost --level 13
check purchase-lost 'state["displayedLevelIndex"] == 12' 'state["popups"] == []' '"Buy Booster Button" not in names'
