#!/usr/bin/env bash
# Builds only the two programs, KuponTakip and kt_etiket, with the libraries
# they link, into the folder given as first argument: optimised, without debug
# information, the libraries compiled in batches. The fastest way from a fresh
# clone to a program that starts; the tests are left to tools/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
. "$root/tools/ccache-env.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_WERROR=ON -DKT_UNITY=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target KuponTakip kt_etiket
