// The start-up before the login window: the context it builds, the database
// it opens and points the context to, the question about a missing network
// file, and the day's backup once the database is open.
#include "core/app/durummetinleri.h"
#include "core/app/programacilisi.h"
#include "core/config/inidosya.h"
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

} // namespace
