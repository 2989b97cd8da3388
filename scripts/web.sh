#!/usr/bin/env bash
# Sets up, builds the game for the browser into build-web/ and serves it on
# http://127.0.0.1:PORT/screwboard.html (PORT 8080, or $SCREWBOARD_WEB_PORT),
# over plain HTTP on the loopback address only (see the README for a phone).
#   scripts/web.sh            set up, build and serve
#   scripts/web.sh --build    set up and build only (the browser test does this)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --web
# Emscripten's tools find Debian's JavaScript modules (acorn) here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
dir="$root/build-web"
jobs="${SCREWBOARD_JOBS:-$(nproc)}"

"$root/scripts/web-deps.sh" "$dir"
emcmake cmake -S "$root" -B "$dir/game" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DSCREWBOARD_WEB_PREFIX="$dir/deps/prefix" >/dev/null
cmake --build "$dir/game" -j "$jobs"

echo "Shipped files:"
(cd "$dir/game" && total=0 && zipped=0 &&
  for f in screwboard.html screwboard.js screwboard.wasm screwboard.data service-worker.js manifest.webmanifest \
    icon-192.png icon-512.png maskable-192.png maskable-512.png apple-touch-icon.png; do
    size="$(stat -c %s "$f")" && packed="$(gzip -9c "$f" | wc -c)"
    printf '  %-22s %8d bytes, %8d gzipped\n' "$f" "$size" "$packed"
    total=$((total + size)) && zipped=$((zipped + packed))
  done && printf '  %-22s %8d bytes, %8d gzipped\n' "in all" "$total" "$zipped")

if [ "${1:-}" = "--build" ]; then
  exit 0
fi
port="${SCREWBOARD_WEB_PORT:-8080}"
echo "Open http://127.0.0.1:$port/screwboard.html"
cd "$dir/game"
exec python3 -m http.server --bind 127.0.0.1 "$port"
