#!/usr/bin/env bash
# The format check passes a formatted tree and names the one file that is not.
set -euo pipefail
check=$1
style=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$style" "$tree/.clang-format"
mkdir -p "$tree/records"
printf '#include "b.h"\n#include "a.h"\n' >"$tree/records/unsorted.h"
printf 'int f(int a) { return a + 1; }\n' >"$tree/records/formatted.cpp"
if out=$(bash "$check" "$tree"); then
    echo "an unsorted include list passed: $out"
    exit 1
fi
grep -q 'not formatted: ./records/unsorted.h' <<<"$out" || { echo "the offence was not named: $out"; exit 1; }
grep -q 'formatted.cpp' <<<"$out" && { echo "a formatted file was named: $out"; exit 1; }
printf '#include "a.h"\n#include "b.h"\n' >"$tree/records/unsorted.h"
bash "$check" "$tree" >/dev/null || { echo "a formatted tree failed"; exit 1; }
echo "format check: ok"
