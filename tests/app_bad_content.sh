#!/usr/bin/env bash
# The game refuses to start on bad content and names the file and field.
set -u
binary="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
echo '{"coinsRewardPerLevel": "many"}' > "$dir/game_data.json"
output="$("$binary" --headless --frames 1 --content "$dir" --data-dir "$dir/data" 2>&1)"
status=$?
if [ "$status" -ne 1 ]; then echo "expected exit status 1, got $status"; exit 1; fi
case "$output" in
  *"$dir/game_data.json: coinsRewardPerLevel: expected a whole number, found string"*) exit 0 ;;
  *) echo "unexpected output: $output"; exit 1 ;;
esac
