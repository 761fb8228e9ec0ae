#!/usr/bin/env bash
# Builds the benchmarks in bench/ and the program, runs every bench/bench_*.cpp
# with the arguments given (e.g. a row count), then measures the start-up
# (tools/bench-start.sh). Figures are printed; nothing is asserted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${KT_BUILD_DIR:-$root/build}
. "$root/tools/ccache-env.sh"
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target benchmarks KuponTakip

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
for src in "$root"/bench/bench_*.cpp; do
    name=$(basename "$src" .cpp)
    echo "== $name"
    "$dir/bin/$name" "$@"
done
echo "== start-up"
"$root/tools/bench-start.sh" "$dir"
