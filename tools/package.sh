#!/usr/bin/env bash
# Builds the Debian package kupontakip_<version>_amd64.deb into build-deb/ (or
# the folder given as first argument) and prints its path as the last line.
# With --derle as second argument it only compiles the two programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-deb}
# Only the two programs are built ("install" would otherwise build every test
# first), without debug information: the package is stripped.
"$root/tools/build-programs.sh" "$dir"
[ "${2:-}" = --derle ] && exit 0
rm -f "$dir"/kupontakip_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/kupontakip_*_amd64.deb
