#!/usr/bin/env bash
# Unknown options and bad values print the usage and exit with status 2.
set -u
binary="$1"
for args in "--no-such-option" "--frames -3" "--frames" "--frame-dt zero" "--seed x" "--level 0" "--skin" "--autoplay 0" "--autoplay 3-2" "--autoplay x" "--autoplay 2-" "--autoplay 201" "--booster" "--booster Freeze" "--screen" "--screen 540" "--screen 540x" "--screen 100x960" "--screen 540x5000" "--screen axb"; do
  # shellcheck disable=SC2086
  output="$("$binary" $args 2>&1)"
  status=$?
  if [ "$status" -ne 2 ]; then echo "$args: expected exit status 2, got $status"; exit 1; fi
  case "$output" in *"usage: screwboard"*) ;; *) echo "$args: no usage printed"; exit 1 ;; esac
done
# Values that are no file or no name: an empty skin id, a folder or nothing as taps.
refused() {
  output="$("$binary" "$@" 2>&1)"
  status=$?
  if [ "$status" -ne 2 ]; then echo "$*: expected exit status 2, got $status"; exit 1; fi
  case "$output" in *"usage: screwboard"*) ;; *) echo "$*: no usage printed"; exit 1 ;; esac
}
refused --skin ''
refused --taps /
refused --taps ''
# A data folder that is a file: every save would fail, so the game refuses to start.
data_file="$(mktemp)"
output="$("$binary" --headless --frames 1 --data-dir "$data_file" 2>&1)"
status=$?
rm -f "$data_file"
if [ "$status" -ne 2 ]; then echo "--data-dir FILE: expected exit status 2, got $status"; exit 1; fi
case "$output" in *"is not a folder"*) ;; *) echo "--data-dir FILE: no clear message: $output"; exit 1 ;; esac
