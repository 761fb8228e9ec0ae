#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it.
# One clang-format process checks every file: starting it per file cost most of
# the time.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror 2>"$out" >/dev/null; then
    exit 0
fi
files=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' "$out" | sort -u)
if [ -n "$files" ]; then
    printf 'not formatted: %s\n' $files
else
    # Not a formatting finding (clang-format missing, a file unreadable): show it.
    cat "$out" >&2
fi
exit 1
