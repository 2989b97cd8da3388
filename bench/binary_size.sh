#!/usr/bin/env bash
# The game's size as shipped (stripped) against its goal of 3 MB, and how
# much of its code the JSON library and the JSON reader's templates take.
#   bench/binary_size.sh [BINARY...]     (default: build/screwboard)
# Give the game of an older build too to compare, e.g.
#   bench/binary_size.sh /work/wt/before/build/screwboard build/screwboard
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -gt 0 ] || set -- "$root/build/screwboard"
goal=3000000
stripped="$(mktemp)"
trap 'rm -f "$stripped"' EXIT
printf '%-50s %11s %8s %10s %10s\n' "binary" "stripped" "of goal" "code" "JSON code"
for binary in "$@"; do
  strip -o "$stripped" "$binary"
  size=$(stat -c %s "$stripped")
  # Code: the functions' sizes from the symbol table of the unstripped binary.
  read -r code json < <(nm -C -S "$binary" | python3 -c '
import sys
code = json = 0
for line in sys.stdin:
    parts = line.split(None, 3)
    if len(parts) == 4 and parts[2] in "tTwW":
        n = int(parts[1], 16)
        code += n
        if "nlohmann" in parts[3] or "engine::JsonReader" in parts[3] or "engine::JsonWriter" in parts[3]:
            json += n
print(code, json)')
  printf '%-50s %8.2f MB %7.0f%% %7.2f MB %6.2f MB (%.0f%%)\n' "$binary" "$(echo "$size / 1000000" | bc -l)" \
    "$(echo "100 * $size / $goal" | bc -l)" "$(echo "$code / 1000000" | bc -l)" "$(echo "$json / 1000000" | bc -l)" \
    "$(echo "if ($code > 0) 100 * $json / $code else 0" | bc -l)"
done
echo "goal: at most $(echo "$goal / 1000000" | bc) MB stripped"
