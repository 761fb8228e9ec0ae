#!/usr/bin/env bash
# The layer check passes on this tree and fails on each kind of screen header
# planted in a core file.
set -euo pipefail
kok=$1
denetim=$kok/tools/layer-check.sh
bash "$denetim" "$kok"
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
mkdir -p "$gecici/src/core/ornek"
hata=0
for satir in '#include <QLabel>' '#include <QtWidgets/QLabel>' '#include <QtWidgets>' \
    '#include <QPrinter>' '#include "ui/widgets/soru.h"' '  #  include "ui/app/anaekran.h"'; do
    printf '%s\n' '#include "core/db/islem.h"' "$satir" >"$gecici/src/core/ornek/a.cpp"
    if bash "$denetim" "$gecici" 2>/dev/null; then
        echo "not caught: $satir" >&2
        hata=1
    fi
done
# Core headers and Qt's non-widget modules pass.
printf '%s\n' '#include "core/db/islem.h"' '#include <QImage>' '#include <QPainter>' \
    '#include <QtSql/QSqlQuery>' '// #include "ui/x.h" in a comment is not an include' \
    >"$gecici/src/core/ornek/a.cpp"
bash "$denetim" "$gecici" || { echo "a clean core file was refused" >&2; hata=1; }
exit $hata
