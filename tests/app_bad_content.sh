#!/usr/bin/env bash
# The game refuses to start on bad content (game data, levels, skins, the
# module list, the skin store) and names the file and field.
set -u
binary="$1"
source_content="$(dirname "$0")/../content"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# expect_refusal CONTENT_DIR EXPECTED_TEXT
expect_refusal() {
  output="$("$binary" --headless --frames 1 --content "$1" --data-dir "$dir/data" 2>&1)"
  status=$?
  if [ "$status" -ne 1 ]; then echo "expected exit status 1, got $status ($2)"; exit 1; fi
  case "$output" in
    *"$2"*) ;;
    *) echo "unexpected output: $output"; exit 1 ;;
  esac
}

mkdir "$dir/data-only"
echo '{"coinsRewardPerLevel": "many"}' > "$dir/data-only/game_data.json"
expect_refusal "$dir/data-only" "$dir/data-only/game_data.json: coinsRewardPerLevel: expected a whole number, found string"

cp -r "$source_content" "$dir/modules"
sed -i 's/"Tween"/"Twean"/' "$dir/modules/init/modules.json"
expect_refusal "$dir/modules" "$dir/modules/init/modules.json: modules[1].module: unknown module \"Twean\""

cp -r "$source_content" "$dir/tween"
sed -i 's/"tweensUpdateCount": 300/"tweensUpdateCount": -300/' "$dir/tween/init/modules.json"
expect_refusal "$dir/tween" "tweensUpdateCount: must lie within 0 .. 1000000, found -300"

cp -r "$source_content" "$dir/levels"
sed -i 's/"plankLayer": 0/"plankLayer": "x"/' "$dir/levels/levels/level_002.json"
expect_refusal "$dir/levels" "$dir/levels/levels/level_002.json: stages[0].planksData[0].plankLayer: expected a whole number"
cp -r "$source_content" "$dir/store"
sed -i 's/"skinId": "night"/"skinId": "marble"/' "$dir/store/store/store.json"
expect_refusal "$dir/store" "$dir/store/store/store.json: products[2].skinId: no board skin \"marble\" (known: wood, night"
exit 0
