#!/bin/sh
# The save inspector's command line: exit codes, messages and a put/dump round trip.
# Usage: savetool_test.sh PATH-TO-SAVETOOL
set -u
tool="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() {  # check WHAT EXPECTED-RC ACTUAL-RC
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: exit code $3, expected $2"
    failures=$((failures + 1))
  fi
}
contains() {  # contains WHAT FILE TEXT
  if ! grep -qF -- "$3" "$2"; then
    echo "FAIL: $1: output lacks '$3':"
    cat "$2"
    failures=$((failures + 1))
  fi
}

"$tool" >"$dir/out" 2>&1; check "no arguments" 2 $?
contains "no arguments" "$dir/out" "usage: savetool dump FILE"
"$tool" dump >"$dir/out" 2>&1; check "dump without a file" 2 $?
"$tool" put "$dir/save" level >"$dir/out" 2>&1; check "put without text" 2 $?
"$tool" put "$dir/save" level '{"a":' >"$dir/out" 2>&1; check "put with broken JSON" 2 $?
contains "put with broken JSON" "$dir/out" "is not valid JSON"

"$tool" put "$dir/save" level '{"MaxReachedLevelIndex":8}' >"$dir/out" 2>&1; check "put into a new file" 0 $?
"$tool" put "$dir/save" audio '{"value":1}' >"$dir/out" 2>&1; check "put a second entry" 0 $?
"$tool" put "$dir/save" level '{"MaxReachedLevelIndex":9}' >"$dir/out" 2>&1; check "put over an entry" 0 $?
"$tool" dump "$dir/save" >"$dir/out" 2>&1; check "dump" 0 $?
contains "dump" "$dir/out" "entries=2"
contains "dump" "$dir/out" '1594891052 stored {"MaxReachedLevelIndex":9}'
contains "dump" "$dir/out" '1527888204 stored {"value":1}'

head -c 60 "$dir/save" >"$dir/cut"
"$tool" dump "$dir/cut" >"$dir/out" 2>&1; check "dump of a cut file" 1 $?
contains "dump of a cut file" "$dir/out" "(at byte"
"$tool" put "$dir/cut" level '{}' >"$dir/out" 2>&1; check "put into a cut file" 1 $?
"$tool" dump "$dir/missing" >"$dir/out" 2>&1; check "dump of a missing file" 1 $?
"$tool" put "$dir/no/such/folder/save" level '{}' >"$dir/out" 2>&1; check "put into a missing folder" 1 $?
contains "put into a missing folder" "$dir/out" "there is no folder $dir/no/such/folder"
[ ! -e "$dir/no" ] || { echo "FAIL: put made the missing folder"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "savetool: all checks passed"
[ "$failures" -eq 0 ]
