#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite, the
# Debian package check, then the core tests once more under the address and
# undefined-behaviour sanitizers. Prints how long each phase took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
phases=()
phase() { # phase <name> <command...>
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    phases+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
}
report() {
    echo "== phase times"
    printf '%s\n' "${phases[@]}"
}
trap report EXIT

phase setup "$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
phase format-check "$root/tools/format-check.sh"
phase build "$root/tools/build.sh" "$root/build" -DKT_WERROR=ON
phase tests bash -c "cd '$root/build' && ctest --output-on-failure --timeout 600 -j$jobs"
phase package-check "$root/tools/package-check.sh"
if [ "${KT_SKIP_SANITIZE:-0}" != 1 ]; then
    phase sanitizer-build "$root/tools/build.sh" "$root/build-asan" \
        -DKT_SANITIZE=ON -DKT_CORE_ONLY=ON -DKT_WERROR=ON
    phase sanitizer-tests bash -c "cd '$root/build-asan' && \
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure --timeout 600 -j$jobs"
fi
