#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in a window.
# Any options are passed on to the game (see `screwboard --help`).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/screwboard" "$@"
