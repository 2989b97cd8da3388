#!/usr/bin/env bash
# Runs the clean CI (.ci/run: the normal build and suite, the sanitizer build
# and suite, the fuzz build and a few seconds per fuzz target) on a fresh
# clone, as a new CI machine would, and prints where the processor time goes:
# each build's compiles (the slowest files), links and the rest (archives,
# test discovery), each suite and its ten slowest tests, the fuzz build and
# runs, and the total in CPU minutes.
#   bench/ci_time.sh [REF] [JOBS]    (default: HEAD of this worktree, 6 jobs)
# Nothing is cached (no ccache); the CI's own build and test commands run
# unchanged, with `nproc` answering JOBS. The clone and the logs stay in
# $SCREWBOARD_CI_TIME_DIR (default a new folder in /tmp), printed at the end.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(git -C "$here" rev-parse --show-toplevel)"
ref="${1:-HEAD}"
jobs="${2:-6}"
work="${SCREWBOARD_CI_TIME_DIR:-$(mktemp -d /tmp/ci_time.XXXXXX)}"
mkdir -p "$work"
commit="$(git -C "$repo" rev-parse "$ref")"
rm -rf "$work/src" "$work/shims"
git clone -q --no-local --no-checkout "$repo" "$work/src"
git -C "$work/src" checkout -q --detach "$commit"

# The launcher that logs each command's processor time, and stand-ins that
# route the CI's own commands through it.
cc -O2 -o "$work/cpulog" "$here/ci/cpulog.c"
mkdir -p "$work/shims"
real_cmake="$(command -v cmake)"
real_ctest="$(command -v ctest)"
cat >"$work/shims/cmake" <<SHIM
#!/usr/bin/env bash
# Names the run after what it does and the build folder it works on.
label=configure
prev=
for a in "\$@"; do
  case "\$prev" in --build) label="build:\$(basename "\$a")" ;; -B) label="configure:\$(basename "\$a")" ;; esac
  prev="\$a"
done
CPULOG_LABEL="\$label" exec "$work/cpulog" cmake "$real_cmake" "\$@"
SHIM
cat >"$work/shims/ctest" <<SHIM
#!/usr/bin/env bash
suite="\$(basename "\$PWD")"
CPULOG_LABEL="suite:\$suite" exec "$work/cpulog" ctest "$real_ctest" --output-junit "$work/junit-\$suite.xml" "\$@"
SHIM
# scripts/fuzz.sh uses ccache as compiler launcher when it finds it: here it
# finds this one, which caches nothing and logs each compile.
printf '#!/bin/sh\nexec "%s" compile "$@"\n' "$work/cpulog" >"$work/shims/ccache"
printf '#!/bin/sh\necho %s\n' "$jobs" >"$work/shims/nproc"
chmod +x "$work/shims/"*

export PATH="$work/shims:$PATH"
export CPULOG="$work/cpu.log"
export CCACHE_DISABLE=1
export CMAKE_CXX_COMPILER_LAUNCHER="$work/cpulog;compile"
export CMAKE_C_COMPILER_LAUNCHER="$work/cpulog;compile"
export CMAKE_CXX_LINKER_LAUNCHER="$work/cpulog;link"
rm -f "$CPULOG" "$work"/junit-*.xml "$work/rerun-failed.txt"

echo "ci_time: $commit in $work/src, $jobs jobs, started $(date -u +%H:%M:%S)" >&2
# The CI in two calls, so that the fuzz part is timed on its own: .ci/run
# without it, then what scripts/test.sh runs for it.
status=0
(cd "$work/src" && SCREWBOARD_SKIP_FUZZ=1 CPULOG_LABEL=builds-and-suites "$work/cpulog" ci ./.ci/run) \
  >"$work/ci.log" 2>&1 || status=$?
if [ "$status" = 0 ]; then
  (cd "$work/src" && CPULOG_LABEL=fuzz "$work/cpulog" ci ./scripts/fuzz.sh all "${SCREWBOARD_FUZZ_SECONDS:-5}") \
    >"$work/fuzz.log" 2>&1 || status=$?
fi
echo "ci_time: finished $(date -u +%H:%M:%S), exit status $status (logs: $work/ci.log, $work/fuzz.log)" >&2

# The ten slowest tests of each suite (by time in the suite), run again one
# at a time to give each its own processor time.
python3 "$here/ci/report.py" "$work" slowest >"$work/slowest.txt" || true
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_LINKER_LAUNCHER
while IFS=$'\t' read -r suite name; do
  pattern="$(printf '%s' "$name" | sed 's/[][\\.^$*+?()|]/\\&/g')"
  (cd "$work/src/$suite" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 CPULOG_LABEL="test:$suite:$name" "$work/cpulog" rerun "$real_ctest" -Q -R "^$pattern\$" \
     >"$work/rerun.log" 2>&1 || printf '%s\t%s\n' "$suite" "$name" >>"$work/rerun-failed.txt")
done <"$work/slowest.txt"

python3 "$here/ci/report.py" "$work"
exit "$status"
