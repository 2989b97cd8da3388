#!/usr/bin/env bash
# The game's start-up and `leveltool validate` run the same checks: on every
# level fixture of the suite both accept it, or both refuse it with the same
# lines. Usage: level_checks_agree.sh LEVELTOOL SCREWBOARD
set -u
tool="$1"
game="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0
count=0
for fixture in "$root"/game/fixtures/levels/*.json "$root"/game/level/fixtures/*/*.json; do
  case "$fixture" in */database.json) continue ;; esac
  count=$((count + 1))
  content="$dir/content"
  rm -rf "$content"
  cp -r "$root/../content" "$content"
  cp "$fixture" "$content/levels/fixture.json"
  echo '{"levels": ["fixture.json"]}' > "$content/levels/database.json"

  "$game" --headless --frames 1 --content "$content" --data-dir "$dir/data" >/dev/null 2>"$dir/game.err"
  game_status=$?
  "$tool" --content "$content" validate >/dev/null 2>"$dir/tool.err"
  tool_status=$?
  # The lines naming the level file, as each tells them.
  sed -n "s|^screwboard: \\($content/levels/fixture.json: .*\\)|\\1|p" "$dir/game.err" > "$dir/game.lines"
  grep -F "$content/levels/fixture.json: " "$dir/tool.err" > "$dir/tool.lines"

  if [ "$game_status" -eq 0 ] && [ "$tool_status" -eq 0 ]; then continue; fi
  if [ "$game_status" -ne 1 ] || [ "$tool_status" -ne 1 ] || ! cmp -s "$dir/game.lines" "$dir/tool.lines" ||
     [ ! -s "$dir/game.lines" ]; then
    echo "FAIL: ${fixture#"$root"/}: the game exits $game_status, leveltool $tool_status"
    echo "--- game:"; cat "$dir/game.err"; echo "--- leveltool:"; cat "$dir/tool.err"
    fail=1
  fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no level fixtures found"; fail=1; }
[ "$fail" -eq 0 ] && echo "the game and leveltool agree on $count level fixtures"
exit $fail
