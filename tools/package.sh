#!/usr/bin/env bash
# Builds the Debian package kupontakip_<version>_amd64.deb into build-deb/ (or
# the folder given as first argument) and prints its path as the last line.
# With --derle as second argument it only compiles the two programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-deb}
. "$root/tools/ccache-env.sh"
# Only the two programs are built; "install" would otherwise build every test
# first. No debug information: the package is stripped, and compiling without
# it is faster.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_WERROR=ON -DKT_UNITY=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target KuponTakip kt_etiket
[ "${2:-}" = --derle ] && exit 0
rm -f "$dir"/kupontakip_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/kupontakip_*_amd64.deb
