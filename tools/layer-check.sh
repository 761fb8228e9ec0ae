#!/usr/bin/env bash
# Fails when a file of the core library (src/core) includes a header of the
# screens: Qt Widgets, Qt Print Support, or a file under src/ui. kt_core is
# compiled without the Widgets include folder, but <QtWidgets/...> and "ui/..."
# would still be found through Qt's and our own top include folders.
# layer-check.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
qt=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
# Class headers of the two modules (<QLabel>, <QPrinter>) by their names.
siniflar=$( (ls "$qt/QtWidgets" "$qt/QtPrintSupport" 2>/dev/null || true) | grep -E '^Q[A-Za-z0-9]+$' |
    paste -sd'|' -)
desen='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<](QtWidgets|QtPrintSupport)[/>"]|"ui/'
[ -n "$siniflar" ] && desen+="|<($siniflar)>"
desen+=')'
if bulunan=$(grep -rnE --include='*.h' --include='*.cpp' "$desen" "$root/src/core"); then
    echo "src/core includes a screen header:" >&2
    echo "$bulunan" >&2
    exit 1
fi
