# Shared by the scripts that let the built-in solver play: sourced, not run.

# levels_in RANGE: how many levels the range holds ("" for all levels, N or A-B).
levels_in() {
  if [ -z "$1" ]; then
    python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["levels"]))' \
      "$(dirname "${BASH_SOURCE[0]}")/../content/levels/database.json"
  elif [ "${1#*-}" != "$1" ]; then
    echo $(( ${1#*-} - ${1%-*} + 1 ))
  else
    echo 1
  fi
}

# check_every_level_completed SEED RANGE STATUS OUT [HOW]: every level of the
# range printed "completed" in the run's output OUT, and the run exited with
# STATUS 0; otherwise names the seed and the failed levels and exits 1. HOW
# ends the line that counts them (e.g. " by hints").
check_every_level_completed() {
  local seed="$1" range="$2" status="$3" out="$4" how="${5:-}"
  local expected completed
  expected="$(levels_in "$range")"
  completed="$(grep -c '^level [0-9]*: completed ([0-9]* moves, [0-9.]* s)$' "$out")"
  if [ "$completed" -ne "$expected" ]; then
    echo "seed $seed, range '$range': $completed of $expected levels completed$how:"
    grep FAILED "$out" | sed "s/^/seed $seed: /"
    exit 1
  fi
  if [ "$status" -ne 0 ]; then echo "seed $seed, range '$range': expected exit status 0, got $status"; exit 1; fi
}
