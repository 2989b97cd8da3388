#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite twice: in the
# normal build and in a build with the address and undefined-behaviour
# sanitizers, then every fuzz target for a few seconds after its regression
# inputs (scripts/fuzz.sh). Set SCREWBOARD_SKIP_SANITIZE=1 to run only the
# normal build, SCREWBOARD_SKIP_FUZZ=1 to leave the fuzz targets out, and
# SCREWBOARD_FUZZ_SECONDS=N to fuzz each target longer (default 5).
# Set SCREWBOARD_BROWSER=1 to add the browser test to the normal build's
# suite (it also sets up the browser toolchain): about a minute once
# build-web/ holds its libraries, but the first browser build compiles SDL2,
# FreeType and Box2D for the browser and takes longer than all the rest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
browser=OFF
if [ "${SCREWBOARD_BROWSER:-0}" = "1" ]; then
  browser=ON
  "$root/scripts/setup.sh" --web
else
  "$root/scripts/setup.sh"
fi
jobs="$(nproc)"

"$root/scripts/build.sh" "$root/build" "-DSCREWBOARD_BROWSER_TEST=$browser"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

if [ "${SCREWBOARD_SKIP_SANITIZE:-0}" != "1" ]; then
  "$root/scripts/build.sh" "$root/build-sanitize" -DSCREWBOARD_SANITIZE=ON -DSCREWBOARD_BENCHMARKS=OFF
  (cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
fi

if [ "${SCREWBOARD_SKIP_FUZZ:-0}" != "1" ]; then
  "$root/scripts/fuzz.sh" all "${SCREWBOARD_FUZZ_SECONDS:-5}"
fi
