/*
 * Checks VeriPaketi's XML data packets. A written packet reads back with the same fields,
 * parameters and rows. Packets laid out or encoded as other writers do load to the same rows.
 * Malformed, DOCTYPE-bearing, oversized or rule-breaking packets are refused with a
 * VeriPaketiHatasi whose message contains an expected fragment. Alanlar and Paket assemble test
 * packets around one three-field metadata block.
 */
#include "core/export/veripaketi.h"
#include "core/export/veripaketihatasi.h"
#include "testortam.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Barkod's WIDTH of 30 is what the too-long-value and absurd-width cases below depend on.
const QByteArray Alanlar = "<METADATA><FIELDS>"
                           "<FIELD attrname=\"Id\" fieldtype=\"i4\" SUBTYPE=\"Autoinc\"/>"
                           "<FIELD attrname=\"Barkod\" fieldtype=\"string\" WIDTH=\"30\"/>"
                           "<FIELD attrname=\"Musteri\" fieldtype=\"string\" WIDTH=\"85\"/>"
                           "</FIELDS><PARAMS/></METADATA>";

// The second argument lets a case swap in altered metadata while keeping the declaration, the
// version 2.0 root and ROWDATA.
QByteArray Paket(const QByteArray& satirlar, const QByteArray& alanlar = Alanlar) {
    return "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">" + alanlar +
           "<ROWDATA>" + satirlar + "</ROWDATA></DATAPACKET>";
}

// Row one holds markup characters, quotes, Turkish letters and a newline to exercise escaping. Row
// two omits Musteri and must read back with only its two values.
VeriPaketi Ornek() {
    VeriPaketi p;
    p.alanlar = {
        {"Id", "i4", 0, "Autoinc"}, {"Barkod", "string", 30, {}}, {"Musteri", "string", 85, {}}};
    p.parametreler = {{"DEFAULT_ORDER", "1"}};
    p.satirlar = {{{"Id", "1"}, {"Barkod", "B<1>&\"x\""}, {"Musteri", "Şahin Örme\nİç"}},
                  {{"Id", "2"}, {"Barkod", "B2"}}};
    return p;
}

TEST(VeriPaketi, WrittenPacketReadsBackWithFieldsParamsAndRows) {
    const VeriPaketi yazilan = Ornek();
    const QByteArray xml = yazilan.yaz();
    // The writer declares UTF-8 and standalone, while the reader also has to accept other
    // declarations, as the next test shows.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    EXPECT_TRUE(xml.contains("<DATAPACKET Version=\"2.0\">"));
    EXPECT_TRUE(xml.contains("<FIELD attrname=\"Barkod\" fieldtype=\"string\" WIDTH=\"30\"/>"));
    // Reading the writer's own output closes the loop: fields with width and subtype, the
    // DEFAULT_ORDER parameter and both rows must compare equal.
    const VeriPaketi okunan = VeriPaketi::oku(xml);
    EXPECT_EQ(okunan.alanlar, yazilan.alanlar);
    EXPECT_EQ(okunan.parametreler, yazilan.parametreler);
    EXPECT_EQ(okunan.satirlar, yazilan.satirlar);
}

// What other writers of the format produce must load to the same rows.
TEST(VeriPaketi, ReadsOtherWritersVariants) {
    const QList<VeriPaketi::Satir> beklenen = {{{"Id", "1"}, {"Barkod", "B1"}, {"Musteri", "Çağ"}},
                                               {{"Id", "2"}, {"Barkod", "B2"}}};
    // The same rows in a single-byte encoding. Musteri only matches beklenen if the reader
    // converts from the charset named in the declaration.
    QByteArray cp1254 =
        "<?xml version=\"1.0\" encoding=\"windows-1254\"?>\n<DATAPACKET Version=\"2.0\">" +
        Alanlar +
        "<ROWDATA><ROW Id=\"1\" Barkod=\"B1\" Musteri=\"\xC7\x61\xF0\"/>"
        "<ROW Id=\"2\" Barkod=\"B2\"/></ROWDATA></DATAPACKET>";
    const struct {
        const char* ad;
        QByteArray xml;
    } durumlar[] = {
        {"attribute order, whitespace, RowState, comments",
         "<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- x -->\n<DATAPACKET   Version = '2.0' >\n"
         "  <METADATA>\n <FIELDS>\n"
         "   <FIELD WIDTH=\"30\" fieldtype=\"string\" attrname=\"Barkod\" />\n"
         "   <FIELD fieldtype=\"i4\" attrname=\"Id\" readonly=\"true\" SUBTYPE=\"Autoinc\"/>\n"
         "   <FIELD attrname=\"Musteri\" WIDTH=\"85\" fieldtype=\"string\"/>\n </FIELDS>\n"
         "  <PARAMS DEFAULT_ORDER=\"1\" LCID=\"1055\"><PARAM x=\"1\"/></PARAMS>\n </METADATA>\n"
         " <ROWDATA>\n  <ROW RowState=\"4\" Musteri=\"&#199;a&#287;\" Barkod=\"B1\" Id=\"1\"/>\n"
         "  <ROW Barkod=\"B2\"  Id=\"2\"></ROW>\n </ROWDATA>\n</DATAPACKET>\n"},
        {"byte order mark, no declaration",
         "\xEF\xBB\xBF" + Paket("<ROW Id=\"1\" Barkod=\"B1\" Musteri=\"Çağ\"/><ROW Id=\"2\" "
                                "Barkod=\"B2\"/>")},
        {"windows-1254 encoding", cp1254},
    };
    // SCOPED_TRACE names the failing case. Catching the reader's exception reports its message as
    // a failure and lets the remaining cases still run.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            EXPECT_EQ(VeriPaketi::oku(d.xml).satirlar, beklenen);
        } catch (const VeriPaketiHatasi& h) {
            ADD_FAILURE() << h.mesaj().toStdString();
        }
    }
}

TEST(VeriPaketi, RefusesMalformedAndHostilePackets) {
    const QByteArray dogru = Paket("<ROW Id=\"1\" Barkod=\"B1\"/>");
    // Truncating drops the last 20 bytes. A DOCTYPE is refused both when it declares entities and
    // when it names an external identifier. The absurd-width case has no rows, so the width is
    // judged from the metadata alone.
    const struct {
        const char* ad;
        QByteArray xml;
        // A fragment the error message must contain, converted from UTF-8 at the check.
        const char* mesajda;
    } durumlar[] = {
        {"empty", "", "boş"},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01\x02<<>>\x7f", 11), "okunamadı"},
        {"wrong root", "<?xml version=\"1.0\"?><html><body/></html>", "veri paketi değil"},
        {"wrong version", QByteArray(dogru).replace("2.0", "9.9"), "sürüm"},
        {"truncated", dogru.left(dogru.size() - 20), "okunamadı"},
        {"doctype with entities",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;\">]>" +
             dogru.mid(dogru.indexOf("<DATAPACKET")),
         "DOCTYPE"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE d SYSTEM \"file:///etc/passwd\">" +
             dogru.mid(dogru.indexOf("<DATAPACKET")),
         "DOCTYPE"},
        {"undeclared entity", Paket("<ROW Id=\"1\" Barkod=\"&xxe;\"/>"), "okunamadı"},
        {"value longer than its width",
         Paket("<ROW Id=\"1\" Barkod=\"" + QByteArray(31, 'x') + "\"/>"), "1. kayıt: Barkod"},
        {"id not a number", Paket("<ROW Id=\"1x\" Barkod=\"B1\"/>"), "tam sayı"},
        {"rows before fields",
         "<DATAPACKET Version=\"2.0\"><ROWDATA><ROW Id=\"1\"/></ROWDATA>" + Alanlar +
             "</DATAPACKET>",
         "alan listesi"},
        {"no rowdata", "<DATAPACKET Version=\"2.0\">" + Alanlar + "</DATAPACKET>", "kayıt bölümü"},
        {"trailing element", dogru + "<x/>", "okunamadı"},
        {"unsupported encoding",
         "<?xml version=\"1.0\" encoding=\"ebcdic-cp-us\"?>" +
             dogru.mid(dogru.indexOf("<DATAPACKET")),
         "kodlama"},
        {"absurd width",
         Paket("", QByteArray(Alanlar).replace("WIDTH=\"30\"", "WIDTH=\"99999999\"")), "genişliği"},
    };
    // A case passes only by throwing VeriPaketiHatasi with a matching message. Being accepted is a
    // failure, and any other exception type propagates out of the test.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            VeriPaketi::oku(d.xml);
            ADD_FAILURE() << "accepted";
        } catch (const VeriPaketiHatasi& h) {
            EXPECT_TRUE(h.mesaj().contains(QString::fromUtf8(d.mesajda)))
                << h.mesaj().toStdString();
        }
    }
}

TEST(VeriPaketi, RefusesHugeAttributeAndOversizedFile) {
    // A single 100 MiB attribute on an otherwise valid row must be refused.
    QByteArray buyuk =
        Paket("<ROW Id=\"1\" Barkod=\"B\" Foo=\"" + QByteArray(100 * 1024 * 1024, 'A') + "\"/>");
    EXPECT_THROW(VeriPaketi::oku(buyuk), VeriPaketiHatasi);
    // Frees the large buffer before the file case.
    buyuk.clear();

    TestProgramKlasoru klasor;
    QFile dosya(klasor.dosya("buyuk.xml"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dosya.resize(VeriPaketi::EnBuyukDosya + 1)); // sparse, nothing is read
    dosya.close();
    try {
        // The file holds only zero bytes, so a parse attempt would fail with a different message.
        // Finding "çok büyük" shows the refusal came from the size check against EnBuyukDosya.
        VeriPaketi::dosyadanOku(dosya.fileName());
        ADD_FAILURE() << "accepted";
    } catch (const VeriPaketiHatasi& h) {
        EXPECT_TRUE(h.mesaj().contains(QStringLiteral("çok büyük"))) << h.mesaj().toStdString();
    }
}

} // namespace
