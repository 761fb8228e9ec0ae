#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its embedded SQLite
# default. Only the program and the label tool are built, into build-run/ (the
# test command builds the rest); a second start rebuilds only what changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build-programs.sh" "$root/build-run"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under a virtual X server (xvfb-run)."
    exec xvfb-run -a "$root/build-run/bin/KuponTakip" "$@"
fi
exec "$root/build-run/bin/KuponTakip" "$@"
