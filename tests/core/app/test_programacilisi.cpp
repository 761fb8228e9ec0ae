// The start-up before the login window: the context it builds, the database
// it opens and points the context to, the question about a missing network
// file, and the day's backup once the database is open.
#include "core/app/durummetinleri.h"
#include "core/app/programacilisi.h"
#include "core/config/inidosya.h"
#include "core/shipment/sevkarsivi.h"
#include "core/util/hatalog.h"
#include "testortam.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QDate kAcilisGunu(2026, 12, 13);

class ProgramAcilisiTest : public ::testing::Test {
protected:
    void calistir() {
        acilis.calistir(klasor.yol(), "KuponTakip", kAcilisGunu, true, [this](const QString& soru) {
            sorular << soru;
            return cevap;
        });
    }

    TestProgramKlasoru klasor;
    ProgramAcilisi acilis;
    QStringList sorular;
    bool cevap = false;
};

TEST_F(ProgramAcilisiTest, BuildsTheContextAndPointsItToTheOpenDatabase) {
    calistir();
    UygulamaBaglami& b = acilis.baglam();
    EXPECT_EQ(b.programKlasoru, klasor.yol());
    EXPECT_EQ(b.programAdi, "KuponTakip");
    EXPECT_TRUE(QFileInfo(klasor.dosya("Label")).isDir());
    EXPECT_TRUE(acilis.baslangic().ilkCalistirma);
    ASSERT_NE(b.veritabani, nullptr);
    EXPECT_TRUE(b.veritabani->acikMi());
    EXPECT_TRUE(b.sqliteModu);
    EXPECT_EQ(b.veritabani->baglanti().databaseName(), klasor.dosya("KuponTakip.db"));
    EXPECT_EQ(acilis.veritabaniSonucu().panelMetni, DurumMetni::yerel());
    EXPECT_TRUE(sorular.isEmpty());
}

TEST_F(ProgramAcilisiTest, AMissingNetworkFileIsCreatedOnlyWhenTheAnswerIsYes) {
    const QString ag = klasor.dosya("ag");
    ASSERT_TRUE(QDir().mkpath(ag));
    DosyaYazTest(klasor.dosya("KuponTakip.ini"), "[Ayar]\r\nNetBool=1\r\nNetYer=" + ag.toUtf8());
    const QString dosya = ag + "/KuponTakip.db";

    calistir();
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_TRUE(sorular[0].contains(dosya)) << sorular[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(dosya));
    ASSERT_NE(acilis.baglam().veritabani, nullptr);
    EXPECT_FALSE(acilis.baglam().veritabani->acikMi());
    EXPECT_EQ(acilis.veritabaniSonucu().panelMetni, DurumMetni::acilamadi());

    ProgramAcilisi ikinci;
    cevap = true;
    ikinci.calistir(klasor.yol(), "KuponTakip", kAcilisGunu, true, [this](const QString& soru) {
        sorular << soru;
        return cevap;
    });
    EXPECT_EQ(sorular.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(dosya));
    EXPECT_TRUE(ikinci.baglam().veritabani->acikMi());
}

// A new day's start copies the database it has just opened.
TEST_F(ProgramAcilisiTest, TheDaysBackupIsTakenFromTheOpenDatabase) {
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        vt.calistir("CREATE TABLE Deneme(deger TEXT)");
    }
    DosyaYazTest(klasor.dosya("KuponTakip.ini"), "[Prog]\r\nGun=12.12.2026\r\n");
    calistir();
    ASSERT_TRUE(acilis.baslangic().yedekGerekli);
    EXPECT_TRUE(QFileInfo::exists(klasor.dosya("Yedek/13.12.2026/KuponTakip.db")));
}

// What a shipment save or a settings write that died left in the program
// folder is settled at start, each logged: the archive of a shipment stored
// with its rolls gets its name; one whose shipment was never stored, or whose
// number another station's shipment has, goes; half-written copies go.
TEST_F(ProgramAcilisiTest, LeftoversOfWritesThatDiedAreSettledAtStart) {
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        vt.calistir("insert into Sevk(Firma,SevkNo) values('Akın',5),('Bora',7)");
        vt.calistir("insert into DetaySevk(No,SevkNo,Barkod,Metraj) values(1,5,'10000000001',30),"
                    "(2,5,'10000000002',30),(1,7,'10000000009',30)");
    }
    const auto arsiv = [](const QStringList& barkodlar) {
        QList<HazirTop> liste;
        for (const QString& b : barkodlar) {
            HazirTop h;
            h.sira = int(liste.size()) + 1;
            h.top.mt = "30.00";
            h.top.barkod = b;
            h.top.desen = "Saten, \"mavi\"\nçizgili"; // quoted over a line break
            liste << h;
        }
        return SevkArsivi::csv(liste);
    };
    const QByteArray besinci = arsiv({"10000000002", "10000000001"});
    ASSERT_TRUE(QDir().mkpath(klasor.dosya("Sevk")));
    DosyaYazTest(SevkArsivi::geciciYol(klasor.yol(), 5), besinci);
    DosyaYazTest(SevkArsivi::geciciYol(klasor.yol(), 6), arsiv({"10000000003"}));
    DosyaYazTest(SevkArsivi::geciciYol(klasor.yol(), 7), arsiv({"10000000004"}));
    const QStringList yarimlar{SevkArsivi::geciciYol(klasor.yol(), 8) + ".aB3dE9",
                               klasor.dosya("KuponTakip.ini.Xy12Zq")};
    for (const QString& y : yarimlar)
        DosyaYazTest(y, "[Ayar]");

    calistir();
    EXPECT_EQ(DosyaIcerigi(SevkArsivi::yol(klasor.yol(), 5)), besinci);
    for (const int no : {5, 6, 7, 8})
        EXPECT_FALSE(QFile::exists(SevkArsivi::geciciYol(klasor.yol(), no))) << no;
    for (const int no : {6, 7})
        EXPECT_FALSE(QFile::exists(SevkArsivi::yol(klasor.yol(), no))) << no;
    for (const QString& y : yarimlar)
        EXPECT_FALSE(QFile::exists(y)) << y.toStdString();
    const QString log =
        QString::fromUtf8(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())));
    EXPECT_EQ(log.count("Kaydı tamamlanmış sevkin arşivi yerine kondu"), 1) << log.toStdString();
    EXPECT_EQ(log.count("Kaydedilmemiş sevkin arşivi silindi"), 2) << log.toStdString();
    EXPECT_EQ(log.count("Yarım kalmış sevk arşivi silindi"), 1) << log.toStdString();
    EXPECT_EQ(log.count("Yarım kalmış ayar dosyası kopyası silindi"), 1) << log.toStdString();
}

} // namespace
