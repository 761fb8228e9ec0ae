#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its embedded SQLite default.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under a virtual X server (xvfb-run)."
    exec xvfb-run -a "$root/build/bin/KuponTakip" "$@"
fi
exec "$root/build/bin/KuponTakip" "$@"
