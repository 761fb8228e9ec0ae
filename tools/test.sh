#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite once,
# built with the address and undefined-behaviour sanitizers (a finding fails its
# test), then the Debian package check, which builds only the two programs
# (that build runs at the lowest priority while the suite runs).
# Prints how long each phase took. KT_SKIP_SANITIZE=1 builds the suite without
# the sanitizers.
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
paket=
paketLog=$(mktemp)
pgKlasoru=
bitir() {
    report
    if [ -n "$pgKlasoru" ]; then "$root/tools/postgresql/private-server.sh" stop "$pgKlasoru"; fi
    if [ -n "$paket" ]; then kill -- "-$paket" 2>/dev/null || true; fi
    rm -f "$paketLog"
}
trap bitir EXIT
# The package check waits for the package's own build, started below.
paketiDenetle() {
    if [ -n "$paket" ] && ! wait "$paket"; then
        paket=
        cat "$paketLog" >&2
        echo "package build FAILED" >&2
        return 1
    fi
    paket=
    "$root/tools/package-check.sh"
}

sanitize=ON
[ "${KT_SKIP_SANITIZE:-0}" = 1 ] && sanitize=OFF
phase setup "$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
phase format-check "$root/tools/format-check.sh"
# No optimisation and line tables only: the sanitizers' reports keep their
# file:line, and the build, which is most of the command's time from an empty
# compiler cache (a fresh CI machine), compiles fastest; the suite runs a little
# longer for it. Libraries and test programs compile in batches (KT_UNITY).
phase build "$root/tools/build.sh" "$root/build-test" -DKT_WERROR=ON -DKT_SANITIZE=$sanitize \
    -DKT_UNITY=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1 -DNDEBUG"
# The package's own build (other flags, no sanitizers) runs at the lowest
# priority while the suite runs: it takes the processor time the suite leaves
# while it waits on events, and yields it whenever a test wants it.
if [ "${KT_SKIP_PACKAGE:-0}" != 1 ]; then
    # A session of its own is a scheduling group of its own, whose weight the
    # kernel sets from the group's nice value, not the process's one.
    setsid bash -c 'echo 19 >/proc/self/autogroup 2>/dev/null || true; exec nice -n 19 "$@"' \
        bash "$root/tools/package.sh" "$root/build-deb" --derle >"$paketLog" 2>&1 &
    paket=$!
fi
# The PostgreSQL tests run against a private server of this run; it is stopped
# and its folder deleted on the way out, whatever the tests did.
pgBaslat() {
    pgKlasoru=$(mktemp -d "${TMPDIR:-/tmp}/kt-pg.XXXXXX")
    "$root/tools/postgresql/private-server.sh" start "$pgKlasoru" >/dev/null
}
phase postgresql pgBaslat
export KUPONTAKIP_PG_DIR=$pgKlasoru
phase tests bash -c "cd '$root/build-test' && ctest --output-on-failure --timeout 600 -j$jobs"
phase package-check paketiDenetle
