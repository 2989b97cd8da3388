#!/usr/bin/env bash
# Builds the browser version (scripts/web.sh --build) and plays it in headless
# Chromium (browser_test.js). Exits 77, which ctest counts as skipped, when the
# browser toolchain cannot be had; it never passes without having played.
#   web/test/run.sh [SHOTS]   screenshots go to SHOTS (default build-web/screenshots)
set -u
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
shots="${1:-$root/build-web/screenshots}"
skip() {
  echo "SKIPPED: $*"
  exit 77
}

mkdir -p "$root/build-web" "$shots"
if ! "$root/scripts/setup.sh" --web >"$root/build-web/setup.log" 2>&1; then
  skip "the browser toolchain could not be installed (see build-web/setup.log)"
fi
for tool in emcmake chromium node npm; do
  command -v "$tool" >/dev/null || skip "no $tool on PATH"
done
"$root/scripts/web.sh" --build || exit 1

# playwright-core from npm, at the version web/test/package.json names, kept
# in the build folder. Its browser download is never used: Debian's chromium is.
driver="$root/build-web/browser-test"
mkdir -p "$driver"
if ! cmp -s "$here/package.json" "$driver/package.json" || [ ! -d "$driver/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$driver/package.json"
  if ! (cd "$driver" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --ignore-scripts \
    >"$driver/npm.log" 2>&1); then
    rm -f "$driver/package.json"
    skip "playwright-core could not be installed from npm (see build-web/browser-test/npm.log)"
  fi
fi
NODE_PATH="$driver/node_modules" exec node "$here/browser_test.js" "$root/build-web/game" "$shots" \
  "$(command -v chromium)"
