#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kt;

namespace {

const QDateTime Mart5(QDate(2024, 3, 5), QTime(7, 8, 9));

} // namespace

TEST(HataLog, SatirBicimi) {
    EXPECT_EQ(HataLogSatiri("KuponTakip", "ali", QStringLiteral("Bağlantı kesildi"), Mart5),
              QStringLiteral("                 ali  -  KuponTakip  ==> 05.03.2024 07:08:09 ==> : "
                             "Bağlantı kesildi"));
    // A name longer than the field is not cut.
    EXPECT_EQ(HataLogSatiri("KT", "cok.uzun.bir.kullanici.adi", "x", Mart5),
              "cok.uzun.bir.kullanici.adi  -  KT  ==> 05.03.2024 07:08:09 ==> : x");
}

TEST(HataLog, AylikDosyaAdi) {
    EXPECT_EQ(HataLogDosyasi("/k", QDate(2024, 3, 5)), "/k/Log/Error_24_03.log");
    EXPECT_EQ(HataLogDosyasi("/k", QDate(2009, 12, 31)), "/k/Log/Error_09_12.log");
}

TEST(HataLog, YazLogKlasoruAcarVeEkler) {
    TestProgramKlasoru pk;
    HataLogYaz(pk.yol(), "KuponTakip", "ali", QStringLiteral("birinci Şİ"), Mart5);
    HataLogYaz(pk.yol(), "KuponTakip", "ali", "ikinci", Mart5.addSecs(60));
    HataLogYaz(pk.yol(), "KuponTakip", "ali", "nisan", QDateTime(QDate(2024, 4, 1), QTime(0, 0)));

    EXPECT_EQ(DosyaIcerigi(pk.dosya("Log/Error_24_03.log")),
              ("                 ali  -  KuponTakip  ==> 05.03.2024 07:08:09 ==> : birinci Şİ\n"
               "                 ali  -  KuponTakip  ==> 05.03.2024 07:09:09 ==> : ikinci\n"));
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Log/Error_24_04.log")),
              "                 ali  -  KuponTakip  ==> 01.04.2024 00:00:00 ==> : nisan\n");
}

TEST(HataLog, TekParametreliProgramKlasorunuKullanir) {
    TestProgramKlasoru pk;
    const QDate once = QDate::currentDate();
    HataLogYaz("veritabani acilamadi");
    QString yol = HataLogDosyasi(pk.yol(), once);
    if (!QFileInfo::exists(yol))
        yol = HataLogDosyasi(pk.yol(), QDate::currentDate());
    const QString satir = QString::fromUtf8(DosyaIcerigi(yol));
    EXPECT_TRUE(satir.startsWith(KullaniciAdiSistem().rightJustified(20) + "  -  " +
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                 "  ==> "))
        << satir.toStdString();
    EXPECT_TRUE(satir.endsWith(" ==> : veritabani acilamadi\n")) << satir.toStdString();
}

TEST(HataLog, YazilamazsaIstisna) {
    TestProgramKlasoru pk;
    // "Log" taken by a plain file: the folder cannot be made, the line cannot be written.
    DosyaYazTest(pk.dosya("Log"), "dosya");
    EXPECT_THROW(HataLogYaz(pk.yol(), "KT", "ali", "x", Mart5), std::runtime_error);
    EXPECT_THROW(HataLogYaz("x"), std::runtime_error);
}
