#!/bin/sh
# leveltool on faulty level files: each fault is named by file, stage and
# field, and every failure exits non-zero. Usage: leveltool_test.sh LEVELTOOL
set -u
tool="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

expect() {  # expect CODE PATTERN -- ARGS...: exit code CODE and PATTERN in the output
  code="$1"; pattern="$2"; shift 3
  out=$("$tool" "$@" 2>&1); got=$?
  if [ "$got" -ne "$code" ]; then echo "FAIL: leveltool $*: exit $got, expected $code"; echo "$out"; fail=1; fi
  if ! printf '%s\n' "$out" | grep -qF -- "$pattern"; then
    echo "FAIL: leveltool $*: no \"$pattern\" in:"; echo "$out"; fail=1
  fi
}

# A sound first stage, so every fault below sits in stage 1.
good='{"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1,0,0],"hasScrew":true},{"position":[0,3,0]}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]}]}'
level() { printf '{"stages":[%s,%s]}\n' "$good" "$2" > "$dir/$1.json"; }

level off_board '{"holePositions":[{"position":[3.5,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","position":[4.5,0,0],"screwsPositions":[[-1,0,0]]}]}'
level hole_off_board '{"holePositions":[{"position":[0,0,0],"hasScrew":true},{"position":[0,9,0]}],"planksData":[{"plankType":"Custom_shape_Dot","screwsPositions":[[0,0,0]]}]}'
level through_plank '{"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[0,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0]]},{"plankType":"Custom_shape_Dot","plankLayer":1,"screwsPositions":[[0,0,0]]}]}'
level not_lined_up '{"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1.15,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]},{"plankType":"Custom_shape_Dot","plankLayer":1,"position":[1.15,0,0],"screwsPositions":[[0,0,0]]}]}'
level hole_outside_plank '{"holePositions":[{"position":[-1,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[0,0.5,0]]}]}'
level screw_in_air '{"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[2,2,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0]]}]}'
level bad_layer '{"holePositions":[{"position":[-1,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_2","plankLayer":-1,"screwsPositions":[[-1,0,0]]}]}'
level bad_type '{"holePositions":[{"position":[-1,0,0],"hasScrew":true}],"planksData":[{"plankType":"Normal_size_9","screwsPositions":[[-1,0,0]]}]}'
level stuck '{"holePositions":[{"position":[-1,0,0],"hasScrew":true},{"position":[1,0,0],"hasScrew":true},{"position":[0,0,0]}],"planksData":[{"plankType":"Normal_size_2","screwsPositions":[[-1,0,0],[1,0,0]]}]}'

expect 1 "$dir/off_board.json: stages[1].planksData[0]: reaches off the visible board" -- validate "$dir/off_board.json"
expect 1 "$dir/hole_off_board.json: stages[1].holePositions[1]: lies off the visible board" -- validate "$dir/hole_off_board.json"
expect 1 "$dir/through_plank.json: stages[1].planksData[0]: lies over the screw at (0, 0) without a hole there" -- validate "$dir/through_plank.json"
expect 1 "$dir/not_lined_up.json: stages[1].planksData[0].screwsPositions[1]: lies 0.15" -- validate "$dir/not_lined_up.json"
expect 1 "$dir/hole_outside_plank.json: stages[1].planksData[0].screwsPositions[1]:" -- validate "$dir/hole_outside_plank.json"
expect 1 "$dir/screw_in_air.json: stages[1].holePositions[1]: the screw at (2, 2) goes through no plank hole" -- validate "$dir/screw_in_air.json"
expect 1 "$dir/bad_layer.json: stages[1].planksData[0].plankLayer:" -- validate "$dir/bad_layer.json"
expect 1 "$dir/bad_type.json: stages[1].planksData[0].plankType:" -- validate "$dir/bad_type.json"
# Every file is checked and reported, not only the first bad one.
expect 1 "$dir/bad_layer.json: stages[1]" -- validate "$dir/off_board.json" "$dir/bad_layer.json"
expect 1 "cannot be opened" -- validate "$dir/missing.json"
expect 0 "1 level files, 2 stages: no problems" -- validate "$dir/stuck.json"
expect 1 "stage 2: no solution: no sequence of moves clears it" -- solve "$dir/stuck.json"
expect 1 "none" -- stats "$dir/stuck.json"
# The generator: the same seed and options give the same file, which the
# game's checks pass, the solver clears without leaving anything to chance,
# and whose difficulty lies within the tolerance of the target.
gen() { "$tool" generate --seed "$1" --difficulty "$2" --stages "$3" --tolerance 1 --out "$4"; }
if ! gen 11 14 2 "$dir/gen_a.json" || ! gen 11 14 2 "$dir/gen_b.json"; then echo "FAIL: generate exited non-zero"; fail=1; fi
if ! cmp -s "$dir/gen_a.json" "$dir/gen_b.json"; then echo "FAIL: generate gave two files for one seed"; fail=1; fi
gen 14 14 2 "$dir/gen_c.json"
if cmp -s "$dir/gen_a.json" "$dir/gen_c.json"; then echo "FAIL: generate gave one file for two seeds"; fail=1; fi
expect 0 "1 level files, 2 stages: no problems" -- validate "$dir/gen_a.json"
for f in gen_a gen_c; do
  row=$("$tool" stats "$dir/$f.json" | grep "$f.json")
  difficulty=$(printf '%s\n' "$row" | awk -F'|' '{gsub(/ /, "", $15); print $15}')
  chance=$(printf '%s\n' "$row" | awk -F'|' '{gsub(/ /, "", $13); print $13}')
  if ! awk -v d="$difficulty" 'BEGIN { exit !(d >= 13 && d <= 15) }'; then echo "FAIL: $f: difficulty $difficulty, wanted 14 +- 1"; fail=1; fi
  if [ "$chance" != "0+0" ]; then echo "FAIL: $f: moves left to chance $chance"; fail=1; fi
done
expect 0 "stage 2:" -- solve "$dir/gen_a.json"
# Traps: a board with a single free hole where some first moves are dead
# ends, one for each bar pulled from below, still cleared with nothing to chance.
"$tool" generate --seed 3 --difficulty 13 --traps 4 --tolerance 2 --out "$dir/gen_traps.json" || { echo "FAIL: generate --traps exited non-zero"; fail=1; }
row=$("$tool" stats "$dir/gen_traps.json" | grep "gen_traps.json")
printf '%s\n' "$row" | awk -F'|' '{gsub(/ /, "", $6); gsub(/ /, "", $9); gsub(/ /, "", $13); split($9, d, "of");
  if ($6 != 1 || d[1] < 4 || $13 != 0) { print "FAIL: a board with four traps: " $0; exit 1 } }' || fail=1
expect 2 "usage:" -- generate --seed 1 --difficulty 5 --traps 5
# Layers asked for: four planks spread over four.
"$tool" generate --seed 6 --difficulty 10 --layers 4 --tolerance 2 --out "$dir/gen_layers.json" || { echo "FAIL: generate --layers exited non-zero"; fail=1; }
"$tool" stats "$dir/gen_layers.json" | grep "gen_layers.json" | awk -F'|' '{gsub(/ /, "", $7); if ($7 != 4) { print "FAIL: --layers 4: " $0; exit 1 } }' || fail=1
expect 2 "usage:" -- generate --seed 1 --difficulty 5 --layers 6
expect 1 "no board met difficulty 0.5" -- generate --seed 1 --difficulty 0.5 --tolerance 0.1
expect 2 "usage:" -- generate --seed 1
expect 2 "usage:" -- generate --seed x --difficulty 5
expect 2 "usage:" --
expect 2 "usage:" -- solve
expect 2 "usage:" -- frobnicate
exit $fail
