#include "core/app/hataisleyici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/util/dosya.h"
#include "testortam.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString logDosyasi(const QString& klasor) {
    const QDate bugun = QDate::currentDate();
    return klasor + QStringLiteral("/Log/Error_%1_%2.log")
                        .arg(bugun.year() % 100, 2, 10, QChar(u'0'))
                        .arg(bugun.month(), 2, 10, QChar(u'0'));
}

TEST(HataIsleyici, LogsTheMessageAndRemovesTheSaveMarkerInSqliteMode) {
    TestProgramKlasoru klasor;
    const QString vtKlasoru = klasor.dosya("ag");
    QDir().mkpath(vtKlasoru);
    UygulamaBaglami baglam;
    baglam.programKlasoru = klasor.yol();
    baglam.programAdi = "KuponTakip";
    baglam.veritabaniKlasoru = vtKlasoru;
    // Another station's marker stays: its save may still be running.
    IsaretSahibi baska = IsaretSahibi::bu();
    baska.istasyon = QStringLiteral("sevk-2");
    DosyaYazTest(vtKlasoru + "/Voskar.cfg", baska.icerik());
    HataIsleyici::isle(&baglam, QStringLiteral("x"));
    EXPECT_TRUE(QFile::exists(vtKlasoru + "/Voskar.cfg"));

    ASSERT_TRUE(KayitIsareti(vtKlasoru).yaz());
    HataIsleyici::isle(&baglam, QStringLiteral("Kayıt hatası: 'Stok' kilitli"));

    EXPECT_FALSE(QFile::exists(vtKlasoru + "/Voskar.cfg"));
    const QString satir =
        QString::fromUtf8(DosyaIcerigi(logDosyasi(klasor.yol()))).trimmed().split('\n').last();
    EXPECT_TRUE(satir.contains("  -  KuponTakip  ==> ")) << satir.toStdString();
    EXPECT_TRUE(satir.trimmed().endsWith(" ==> : Kayıt hatası: 'Stok' kilitli"))
        << satir.toStdString();
}

TEST(HataIsleyici, SqlServerModeLeavesTheMarkerAlone) {
    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    baglam.programKlasoru = klasor.yol();
    baglam.programAdi = "KuponTakip";
    baglam.veritabaniKlasoru = klasor.yol();
    baglam.sqliteModu = false;
    ASSERT_TRUE(kt::IsaretDosyasiYaz(klasor.dosya("Voskar.cfg"), false));
    HataIsleyici::isle(&baglam, "x");
    EXPECT_TRUE(QFile::exists(klasor.dosya("Voskar.cfg")));
    EXPECT_TRUE(QFile::exists(logDosyasi(klasor.yol())));
}

} // namespace
