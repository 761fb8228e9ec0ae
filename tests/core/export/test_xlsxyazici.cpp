// The .xlsx writer, read back by an independent reader: python3's zipfile and
// an XML parser over the workbook's parts.
#include "core/export/xlsxyazici.h"
#include "ornektablo.h"
#include "pythonokuyucu.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kt::DisaAktarimTablosu;
using kt::XlsxYazici;

QList<QStringList> satirlar(const QJsonObject& kitap, int sayfa = 0) {
    QList<QStringList> l;
    for (const QJsonValue& satir :
         kitap["sheets"].toArray().at(sayfa).toObject()["rows"].toArray()) {
        QStringList hucreler;
        for (const QJsonValue& h : satir.toArray())
            hucreler << h.toString();
        l << hucreler;
    }
    return l;
}

TEST(XlsxYazici, TextsAndNumbersComeBackAsTheyWere) {
    QTemporaryDir dizin;
    DisaAktarimTablosu tablo = DusmancaTablo();
    tablo.gorunenSayilar = {{"", "", "12.50", "3"}, {"", "", "-0.125", "1234567890123"}, {}};
    const QString yol = dizin.filePath("tablo.xlsx");
    XlsxYazici yazici;
    ASSERT_TRUE(yazici.yaz(tablo, yol)) << yazici.hata().toStdString();
    QString hata;
    const auto kitap = PythonOkuyucu::oku(PythonOkuyucu::XlsxBetigi, yol, "zipfile", hata);
    ASSERT_TRUE(kitap) << hata.toStdString();
    ASSERT_EQ(kitap->value("sheets").toArray().size(), 1);
    const QList<QStringList> beklenen{
        {"*Barkod", "*Desen <b>", "*Metraj", "*Adet", "*Not"},
        {"<script>alert(1)</script>", "İıŞşĞğÜüÖöÇç", "#12.5|0.00", "#3.0|0"},
        {"Tom & \"Jerry\" 'x' &amp;", "=1+1", "#-0.125|0.000", "#1234567890123.0|0"},
        {"iki\nsatır", "#1e+20|General", "#-7.0|General"},
        {"*Toplam :", "#1234.5678|General", "*3 Adet"},
    };
    EXPECT_EQ(satirlar(*kitap), beklenen);
}

TEST(XlsxYazici, AFolderThatIsNotThereIsToldAndNothingWritten) {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath("yok/tablo.xlsx");
    XlsxYazici yazici;
    EXPECT_FALSE(yazici.yaz(DusmancaTablo(), yol));
    EXPECT_FALSE(yazici.hata().isEmpty());
    EXPECT_FALSE(QFile::exists(yol));
}

} // namespace
