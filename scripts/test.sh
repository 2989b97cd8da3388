#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite twice: in the
# normal build and in a build with the address and undefined-behaviour
# sanitizers. Set SCREWBOARD_SKIP_SANITIZE=1 to run only the normal build.
# The normal build's suite includes the browser test, about a minute once
# build-web/ holds its libraries and build (the first browser build takes
# long); set SCREWBOARD_SKIP_BROWSER=1 to leave it out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

browser=ON
if [ "${SCREWBOARD_SKIP_BROWSER:-0}" = "1" ]; then
  browser=OFF
fi
"$root/scripts/build.sh" "$root/build" "-DSCREWBOARD_BROWSER_TEST=$browser"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

if [ "${SCREWBOARD_SKIP_SANITIZE:-0}" != "1" ]; then
  "$root/scripts/build.sh" "$root/build-sanitize" -DSCREWBOARD_SANITIZE=ON -DSCREWBOARD_BENCHMARKS=OFF
  (cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
fi
