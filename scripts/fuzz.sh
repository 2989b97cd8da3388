#!/usr/bin/env bash
# Builds the fuzz targets (build-fuzz/, clang with the address and
# undefined-behaviour sanitizers) and runs one or all of them:
#   scripts/fuzz.sh [TARGET|all] [SECONDS]     (default: all, 60 seconds each)
# Each target first runs its regression inputs (fuzz/regressions/TARGET/,
# every input that once failed), then fuzzes for SECONDS from its seeds
# (fuzz/corpus/TARGET/ and the shipped content) and what earlier runs found
# (build-fuzz/corpus/TARGET/). An input that crashes, leaks, takes over a
# second or more memory than the limit is written to build-fuzz/found/TARGET/
# and fails the run. The last line per target gives its runs and runs per second.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-all}"
seconds="${2:-60}"
build="$root/build-fuzz"

"$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCREWBOARD_FUZZ=ON \
  "${launcher[@]}" >/dev/null

targets=(nrbf save_container save_entry preferences taps command_line
         levels level_list game_data boosters lives currencies ads monetisation map skins skin_list store modules)
if [ "$target" != "all" ]; then
  case " ${targets[*]} " in *" $target "*) ;; *) echo "fuzz.sh: no target $target (targets: ${targets[*]})" >&2; exit 2 ;; esac
  targets=("$target")
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >"$build/build.log" || { tail -30 "$build/build.log"; exit 1; }

# The shipped content files each content target starts from.
seeds_of() {
  case "$1" in
    levels) echo "$root"/content/levels/level_*.json ;;
    level_list) echo "$root/content/levels/database.json" ;;
    game_data) echo "$root/content/game_data.json" ;;
    boosters) echo "$root/content/powerups.json" ;;
    lives) echo "$root/content/lives.json" ;;
    currencies) echo "$root/content/currencies.json" ;;
    ads) echo "$root/content/ads.json" ;;
    monetisation) echo "$root/content/monetization.json" ;;
    map) echo "$root/content/map.json" ;;
    skins) echo "$root"/content/skins/[!d]*.json ;;
    skin_list) echo "$root/content/skins/database.json" ;;
    store) echo "$root/content/store/store.json" ;;
    modules) echo "$root/content/init/modules.json" ;;
  esac
}

dictionary_of() {
  case "$1" in
    nrbf | save_container) echo "$root/fuzz/dictionaries/nrbf.dict" ;;
    preferences) echo "$root/fuzz/dictionaries/preferences.dict" ;;
    taps) echo "$root/fuzz/dictionaries/taps.dict" ;;
    command_line) echo "$root/fuzz/dictionaries/command_line.dict" ;;
    *) echo "$root/fuzz/dictionaries/json.dict" ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$t"
  regressions="$root/fuzz/regressions/$t"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    if ! "$binary" -timeout=1 -rss_limit_mb=1024 "$regressions"/* >"$build/regressions-$t.log" 2>&1; then
      echo "$t: a regression input fails again (see $build/regressions-$t.log)"
      status=1
      continue
    fi
  fi
  corpus="$build/corpus/$t"
  found="$build/found/$t"
  seeds="$build/seeds/$t"
  mkdir -p "$corpus" "$found" "$seeds"
  [ -d "$root/fuzz/corpus/$t" ] && cp -r "$root/fuzz/corpus/$t/." "$seeds/"
  # shellcheck disable=SC2046
  for file in $(seeds_of "$t"); do cp "$file" "$seeds/"; done
  log="$build/fuzz-$t.log"
  # 1 second per input at most, 1 GB in all, no single allocation over 256 MB;
  # inputs up to 1 MB (a large save); -close_fd_mask silences the readers' logs.
  if "$binary" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 -malloc_limit_mb=256 \
      -max_len=1048576 -len_control=200 -close_fd_mask=1 -dict="$(dictionary_of "$t")" \
      -artifact_prefix="$found/" "$corpus" "$seeds" >"$log" 2>&1; then
    runs="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | awk '{print $2, $5}')"
    read -r n s <<<"${runs:-0 0}"
    echo "$t: $n runs in $s s ($(( s > 0 ? n / s : n )) per second)"
  else
    echo "$t: FAILED, the input is in $found/ (see $log)"
    status=1
  fi
done
exit "$status"
