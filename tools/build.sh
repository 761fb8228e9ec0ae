#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as first argument).
# Further arguments go to CMake's configure step. Warnings in our own code are
# errors here as in CI (a later -DKT_WERROR=OFF overrides).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
. "$root/tools/ccache-env.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_WERROR=ON "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
