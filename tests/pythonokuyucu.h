#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Reads our files back with python3 and an independent reader (xlrd,
// html.parser): runs a small script on the file and takes what it prints as JSON.
class PythonOkuyucu {
public:
    // A python3 that imports the module: the system one first (Debian's
    // python3-xlrd lives there), then the one on PATH. Empty when none does.
    static QString yorumlayici(const QString& modul);
    // Runs the script with the file as its argument. On failure: nullopt and
    // hata says why (missing module, script error, bad JSON).
    static std::optional<QJsonObject> oku(const QString& betik, const QString& dosya,
                                          const QString& modul, QString& hata);

    // For oku with "xlrd": prints {"rows": [...]}, the rows of every sheet of a
    // workbook, a number cell as "#<value>|<number format>", others as their text.
    static constexpr const char* XlsBetigi = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
def fmt(c):
    return book.format_map[book.xf_list[c.xf_index].format_key].format_str
rows = []
for sheet in book.sheets():
    for r in range(sheet.nrows):
        rows.append([("#%g|%s" % (c.value, fmt(c))) if c.ctype == xlrd.XL_CELL_NUMBER
                     else c.value for c in sheet.row(r)])
print(json.dumps({"rows": rows}))
)";
};
