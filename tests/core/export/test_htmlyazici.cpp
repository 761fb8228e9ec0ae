/*
 * Writes DusmancaTablo with HtmlYazici to a temporary file, then parses it with Python's
 * html.parser through PythonOkuyucu and compares the charset, the title and the text of every
 * head, body and foot cell with what went in. A second, parameterized test gives XlsYazici and
 * HtmlYazici a path inside a folder that does not exist. It expects a false result, an error
 * naming the native path, and nothing left in the temporary directory.
 */
#include "core/export/htmlyazici.h"
#include "core/export/xlsyazici.h"
#include "ornektablo.h"
#include "pythonokuyucu.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using kt::DisaAktarici;
using kt::HtmlYazici;
using kt::XlsYazici;

namespace {

// The page as a browser's parser sees it: charset, title and the texts of the
// cells of head, body and foot.
const char* const HtmlBetigi = R"(
import json, sys
from html.parser import HTMLParser
class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.out = {"charset": "", "title": "", "thead": [], "tbody": [], "tfoot": []}
        self.part = None
        self.cell = None
        self.in_title = False
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and "charset" in attrs:
            self.out["charset"] = attrs["charset"]
        elif tag == "title":
            self.in_title = True
        elif tag in ("thead", "tbody", "tfoot"):
            self.part = tag
        elif tag == "tr":
            self.out[self.part].append([])
        elif tag in ("td", "th"):
            self.cell = ""
    def handle_endtag(self, tag):
        if tag == "title":
            self.in_title = False
        elif tag in ("td", "th"):
            self.out[self.part][-1].append(tag + ":" + self.cell)
            self.cell = None
    def handle_data(self, data):
        if self.in_title:
            self.out["title"] += data
        elif self.cell is not None:
            self.cell += data
reader = Reader()
with open(sys.argv[1], encoding="utf-8") as page:
    reader.feed(page.read())
reader.close()
print(json.dumps(reader.out))
)";

// Turns expected rows into the nested JSON arrays the script prints, so a whole table part
// compares in one EXPECT_EQ; each cell string carries the "th:" or "td:" prefix the script adds.
QJsonArray satirlar(const QList<QStringList>& hucreler) {
    QJsonArray dizi;
    for (const QStringList& satir : hucreler)
        dizi.append(QJsonArray::fromStringList(satir));
    return dizi;
}

TEST(HtmlYazici, HucrelerKacisliYazilirVeAyniMetinOkunur) {
    // Numbers keep "." even where the regional settings use a decimal comma.
    const QLocale onceki;
    // The Turkish locale uses a decimal comma, so a writer that formats through the default locale
    // would print 12,5 here.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("tablo.html"));
    const QString baslik = QStringLiteral("Stok <Şubat> & 'özet'");
    HtmlYazici yazici(baslik);
    const bool yazildi = yazici.yaz(DusmancaTablo(), yol);
    // The locale is restored before the ASSERT below, because a failing ASSERT returns from the
    // test and would skip a later reset.
    QLocale::setDefault(onceki);
    ASSERT_TRUE(yazildi) << yazici.hata().toStdString();

    QString hata;
    const auto sayfa = PythonOkuyucu::oku(HtmlBetigi, yol, QStringLiteral("html.parser"), hata);
    ASSERT_TRUE(sayfa.has_value()) << hata.toStdString();
    EXPECT_EQ((*sayfa)["charset"].toString(), QStringLiteral("utf-8"));
    // The parser resolves character references, so getting the same text back, with its angle
    // brackets, ampersand and quotes, shows none of it was written as markup.
    EXPECT_EQ((*sayfa)["title"].toString(), baslik);
    EXPECT_EQ((*sayfa)["thead"].toArray(),
              satirlar({{"th:Barkod", "th:Desen <b>", "th:Metraj", "th:Adet", "th:Not"}}));
    // Numbers keep "." despite the Turkish locale, and 1e20 reads as 1e+20. Null, empty and NaN
    // cells all read as empty text, and the newline in "iki\nsatır" survives.
    EXPECT_EQ(
        (*sayfa)["tbody"].toArray(),
        satirlar({
            {"td:<script>alert(1)</script>", "td:İıŞşĞğÜüÖöÇç", "td:12.5", "td:3", "td:"},
            {"td:Tom & \"Jerry\" 'x' &amp;", "td:=1+1", "td:-0.125", "td:1234567890123", "td:"},
            {"td:iki\nsatır", "td:", "td:1e+20", "td:-7", "td:"},
        }));
    EXPECT_EQ((*sayfa)["tfoot"].toArray(),
              satirlar({{"td:Toplam :", "td:", "td:1234.5678", "td:3 Adet", "td:"}}));
}

using YaziciYap = std::function<std::unique_ptr<DisaAktarici>()>;

// Each parameter pairs a file extension with a factory, so each writer is built fresh for its own
// test instance.
class YazmaHatasiTest : public ::testing::TestWithParam<std::pair<const char*, YaziciYap>> {};

TEST_P(YazmaHatasiTest, OlmayanKlasoreYazilamazVeDosyaKalmaz) {
    QTemporaryDir dizin;
    const QString klasor = dizin.filePath(QStringLiteral("yok"));
    // The "yok" folder is never created, so opening the target file has to fail.
    const QString yol = klasor + QStringLiteral("/tablo.") + GetParam().first;
    const auto yazici = GetParam().second();
    EXPECT_FALSE(yazici->yaz(DusmancaTablo(), yol));
    EXPECT_TRUE(yazici->hata().contains(QDir::toNativeSeparators(yol)))
        << yazici->hata().toStdString();
    EXPECT_FALSE(QFile::exists(yol));
    // Besides the target file, no temporary or partial file may remain anywhere in the directory.
    EXPECT_TRUE(QDir(dizin.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The name generator uses the extension, so the instances are named xls and html.
INSTANTIATE_TEST_SUITE_P(
    Yazicilar, YazmaHatasiTest,
    ::testing::Values(
        std::pair<const char*, YaziciYap>{"xls", [] { return std::make_unique<XlsYazici>(); }},
        std::pair<const char*, YaziciYap>{
            "html", [] { return std::make_unique<HtmlYazici>(QStringLiteral("Rapor")); }}),
    [](const auto& bilgi) { return std::string(bilgi.param.first); });

} // namespace
