#pragma once

#include "pdfkelimeleri.h"
#include "pythonokuyucu.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <optional>

// Readers of the report tests' files.

// The first word of that text on that page; nullptr when there is none.
inline const PdfKelime* PdfKelimeBul(const QList<PdfKelime>& k, const QString& metin, int sayfa) {
    for (const PdfKelime& w : k)
        if (w.metin == metin && w.sayfa == sayfa)
            return &w;
    return nullptr;
}

// One sheet of a workbook as xlrd reads it: cells as texts, numbers as "#<value>".
struct XlsSayfasi {
    QString ad;
    QList<QStringList> satirlar;
};

inline std::optional<QList<XlsSayfasi>> XlsOku(const QString& dosya, QString& hata) {
    static const char* const betik = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
out = {"sheets": []}
for sheet in book.sheets():
    rows = [[("#%g" % c.value) if c.ctype == xlrd.XL_CELL_NUMBER else c.value
             for c in sheet.row(r)] for r in range(sheet.nrows)]
    out["sheets"].append({"name": sheet.name, "rows": rows})
print(json.dumps(out))
)";
    const auto okunan = PythonOkuyucu::oku(betik, dosya, QStringLiteral("xlrd"), hata);
    if (!okunan)
        return std::nullopt;
    QList<XlsSayfasi> sayfalar;
    for (const QJsonValue& s : okunan->value(QStringLiteral("sheets")).toArray()) {
        XlsSayfasi sayfa{s.toObject().value(QStringLiteral("name")).toString(), {}};
        for (const QJsonValue& satir : s.toObject().value(QStringLiteral("rows")).toArray()) {
            QStringList hucreler;
            for (const QJsonValue& h : satir.toArray())
                hucreler << h.toString();
            sayfa.satirlar << hucreler;
        }
        sayfalar << sayfa;
    }
    return sayfalar;
}
