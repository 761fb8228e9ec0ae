#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite, then the
# core tests once more under the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
"$root/tools/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure --timeout 600)
if [ "${KT_SKIP_SANITIZE:-0}" != 1 ]; then
    "$root/tools/build.sh" "$root/build-asan" -DKT_SANITIZE=ON -DKT_CORE_ONLY=ON
    (cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --timeout 600)
fi
