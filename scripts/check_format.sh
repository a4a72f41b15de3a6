#!/usr/bin/env bash
# Fails on a C++ source of the tree that .clang-format would change, and names it.
# Usage: check_format.sh [tree]   (fix one with: clang-format -i FILE)
set -uo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
formatter=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
    echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
# Many files a call, several calls at once: the formatter's own start is most of its work.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 32 -P "$(nproc)" "$formatter" --dry-run --Werror 2>&1 >/dev/null)
status=$?
mapfile -t offenders < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: (error|warning)' <<<"$report" | cut -d: -f1 | sort -u)
for f in "${offenders[@]}"; do
    echo "not formatted: $f"
done
echo "${#files[@]} sources, ${#offenders[@]} not formatted"
if [ "$status" -ne 0 ] && [ "${#offenders[@]}" -eq 0 ]; then
    echo "the formatter failed: $report" >&2
    exit 2
fi
[ "${#offenders[@]}" -eq 0 ]
