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

    // For oku with "zipfile": prints {"sheets": [{"name", "rows"}]} of an .xlsx
    // workbook read with zipfile and an XML parser, a number cell as
    // "#<value>|<number format>", a text cell as its text, a bold cell with a
    // leading "*".
    static constexpr const char* XlsxBetigi = R"(
import json, sys, zipfile
import xml.etree.ElementTree as ET
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
z = zipfile.ZipFile(sys.argv[1])
def xml(ad):
    return ET.fromstring(z.read(ad))
metinler = []
if "xl/sharedStrings.xml" in z.namelist():
    for si in xml("xl/sharedStrings.xml").findall("m:si", ns):
        metinler.append("".join(t.text or "" for t in si.iter("{%s}t" % ns["m"])))
stil = xml("xl/styles.xml")
bicimler = {int(f.get("numFmtId")): f.get("formatCode") for f in stil.findall("m:numFmts/m:numFmt", ns)}
bicimler.setdefault(0, "General")
bicimler.setdefault(1, "0")
bicimler.setdefault(2, "0.00")
yazitipleri = [f.find("m:b", ns) is not None for f in stil.findall("m:fonts/m:font", ns)]
xfler = [(int(x.get("numFmtId", 0)), int(x.get("fontId", 0))) for x in stil.findall("m:cellXfs/m:xf", ns)]
sayfalar = []
kitap = xml("xl/workbook.xml")
for i, s in enumerate(kitap.findall("m:sheets/m:sheet", ns)):
    satirlar = []
    for r in xml("xl/worksheets/sheet%d.xml" % (i + 1)).findall("m:sheetData/m:row", ns):
        satir = []
        for c in r.findall("m:c", ns):
            bicim, yazi = xfler[int(c.get("s", 0))]
            v = c.find("m:v", ns)
            if c.get("t") == "s":
                h = metinler[int(v.text)]
            elif c.get("t") is None and v is not None:
                h = "#%s|%s" % (repr(float(v.text)), bicimler.get(bicim, str(bicim)))
            else:
                h = "?" + str(c.get("t"))
            satir.append(("*" if yazitipleri[yazi] else "") + h)
        satirlar.append(satir)
    sayfalar.append({"name": s.get("name"), "rows": satirlar})
print(json.dumps({"sheets": sayfalar}))
)";
};
