#!/usr/bin/env bash
# Soaks the sanitizer build of the game: scripts/soak.sh MINUTES [SEED]
# Rounds of autoplay and random taps on one data folder, with random frame
# lengths, stalls, kills, restarts and clock jumps, until MINUTES have
# passed; then it prints what it did and what it found (scripts/soak.py says
# how), and exits 1 when it found anything. Builds build-sanitize/ first
# when it lacks the game (SCREWBOARD_SOAK_BUILD=DIR soaks another build).
# The rounds' folder stays in build-sanitize/soak-TIME/ for a look afterwards.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: scripts/soak.sh MINUTES [SEED]" >&2
  exit 2
fi
minutes="$1"
seed="${2:-$(date +%s)}"
build="${SCREWBOARD_SOAK_BUILD:-$root/build-sanitize}"
if [ ! -x "$build/screwboard" ] || [ ! -x "$build/tools/savetool" ]; then
  "$root/scripts/setup.sh"
  "$root/scripts/build.sh" "$build" -DSCREWBOARD_SANITIZE=ON -DSCREWBOARD_BENCHMARKS=OFF
fi
folder="$build/soak-$(date +%Y%m%d-%H%M%S)-$seed"
mkdir -p "$folder"
# Its own copies: a build during the soak must not change the game under it.
cp "$build/screwboard" "$build/tools/savetool" "$folder/"
echo "soak: $minutes minutes, seed $seed, in $folder"
# Leaks are reported when a run ends by itself; a killed run reports nothing.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec python3 "$root/scripts/soak.py" "$folder/screwboard" "$folder/savetool" "$root/content" "$minutes" "$seed" "$folder"
