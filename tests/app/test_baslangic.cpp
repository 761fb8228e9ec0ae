#include "app/baslangic.h"
#include "app/dagitimdosyalari.h"
#include "app/gunlukyedek.h"
#include "config/inidosya.h"
#include "config/uygulamabaglami.h"
#include "testortam.h"
#include "util/bildirim.h"
#include "util/sifreozeti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QDate kBugun(2026, 12, 13);

QString gun(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

class BaslangicTest : public ::testing::Test {
protected:
    void SetUp() override { Baslangic::baglamiHazirla(baglam, klasor.yol(), "KuponTakip"); }

    QString yol(const QString& goreli) const { return klasor.dosya(goreli); }
    void ayarYaz(const QString& bolum, const QString& anahtar, const QString& deger) {
        IniDosya(yol("KuponTakip.ini")).yaz(bolum, anahtar, deger);
    }
    void veritabaniYaz(const QByteArray& icerik = "SQLite format 3") {
        DosyaYazTest(yol("KuponTakip.db"), icerik);
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
};

TEST_F(BaslangicTest, FirstStartMakesFoldersMarkerAndWritesTheDay) {
    QStringList bildirimler;
    QObject::connect(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi,
                     [&](const QString& b, const QString& m) { bildirimler << b + "/" + m; });

    const Baslangic::Sonuc s = Baslangic::calistir(baglam, kBugun, true);

    for (const char* ad : {"Data", "Help", "Dosya", "Veri", "Label", "Sevk", "Yedek", "temp"})
        EXPECT_TRUE(QFileInfo(yol(ad)).isDir()) << ad;
    EXPECT_TRUE(s.ilkCalistirma);
    EXPECT_TRUE(QFile::exists(yol("temp/Voskar.cfg")));
    EXPECT_FALSE(QFileInfo(yol("temp/Voskar.cfg")).isWritable() && geteuid() != 0);
    EXPECT_EQ(IniDosya(yol("KuponTakip.ini")).deger("Prog", "Gun"), gun(kBugun));
    EXPECT_EQ(baglam.ayarlar.Gun, gun(kBugun));
    // No database yet: nothing to back up and nothing to report.
    EXPECT_FALSE(s.yedekAlindi);
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirimler, QStringList{});
    EXPECT_FALSE(QFileInfo::exists(yol("Yedek/" + gun(kBugun))));
    EXPECT_TRUE(baglam.sqliteModu);
    EXPECT_EQ(baglam.veritabaniKlasoru, klasor.yol());

    EXPECT_FALSE(Baslangic::calistir(baglam, kBugun, true).ilkCalistirma);
    QObject::disconnect(&kt::Bildirim::merkez(), nullptr, nullptr, nullptr);
}

TEST_F(BaslangicTest, TheLoginKeyIsMadeOnceAndAnUnusableOneReplaced) {
    Baslangic::calistir(baglam, kBugun, true);
    const QString ilk =
        IniDosya(yol("KuponTakip.ini")).deger("Yonetim", "GirisAnahtari").value_or("");
    EXPECT_EQ(SifreOzeti::anahtarCoz(ilk).size(), 32);
    EXPECT_EQ(baglam.ayarlar.GirisAnahtari, ilk);
    Baslangic::calistir(baglam, kBugun, true);
    EXPECT_EQ(baglam.ayarlar.GirisAnahtari, ilk) << "a second start keeps the key";

    ayarYaz("Yonetim", "GirisAnahtari", "bozuk");
    Baslangic::calistir(baglam, kBugun, true);
    const QString yeni =
        IniDosya(yol("KuponTakip.ini")).deger("Yonetim", "GirisAnahtari").value_or("");
    EXPECT_EQ(SifreOzeti::anahtarCoz(yeni).size(), 32);
    EXPECT_NE(yeni, ilk);
}

TEST_F(BaslangicTest, BackupOnlyOnANewDayAndRemovesTheFolderTwoWeeksBack) {
    veritabaniYaz("gunun verisi");
    const QString eski = yol("Yedek/" + gun(kBugun.addDays(-14)));
    const QString dahaEski = yol("Yedek/" + gun(kBugun.addDays(-15)));
    DosyaYazTest(eski + "/KuponTakip.db", "eski");
    DosyaYazTest(dahaEski + "/KuponTakip.db", "daha eski");
    ayarYaz("Prog", "Gun", gun(kBugun.addDays(-1)));

    EXPECT_TRUE(Baslangic::calistir(baglam, kBugun, true).yedekAlindi);
    EXPECT_EQ(DosyaIcerigi(yol("Yedek/" + gun(kBugun) + "/KuponTakip.db")), "gunun verisi");
    EXPECT_FALSE(QFileInfo::exists(eski));
    EXPECT_TRUE(QFileInfo::exists(dahaEski + "/KuponTakip.db"));

    veritabaniYaz("ogleden sonra");
    EXPECT_FALSE(Baslangic::calistir(baglam, kBugun, true).yedekAlindi) << "same day again";
    EXPECT_EQ(DosyaIcerigi(yol("Yedek/" + gun(kBugun) + "/KuponTakip.db")), "gunun verisi");
    EXPECT_EQ(QDir(yol("Yedek")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(BaslangicTest, BackupConditions) {
    veritabaniYaz();
    const struct {
        const char* ad;
        const char* bolum;
        const char* anahtar;
        const char* deger;
        bool yedek;
    } durumlar[] = {
        {"default", "Sistem", "Yedekleme", "1", true},
        {"backups off", "Sistem", "Yedekleme", "0", false},
        {"file on network folder", "Ayar", "NetBool", "1", false},
        {"SQL Server mode", "Kontrol", "VeriTabaniGenel", "0", false},
    };
    for (const auto& d : durumlar) {
        QFile::remove(yol("KuponTakip.ini"));
        ayarYaz(d.bolum, d.anahtar, d.deger);
        Baslangic::ayarlariOku(baglam);
        EXPECT_EQ(GunlukYedek::gerekliMi(baglam, kBugun), d.yedek) << d.ad;
    }
}

TEST_F(BaslangicTest, VersionCheckDecidesWhetherTheDayIsWritten) {
    const struct {
        const char* ad;
        bool lisankon;
        bool internet;
        bool yeniGun;
        bool yazilir;
        bool denetim;
    } durumlar[] = {
        {"check off", false, false, true, true, false},
        {"check off, same day", false, true, false, true, false},
        {"check on, online, new day", true, true, true, true, true},
        {"check on, offline", true, false, true, false, false},
        {"check on, same day", true, true, false, false, false},
    };
    for (const auto& d : durumlar) {
        baglam.ayarlar.lisankon = d.lisankon;
        baglam.ayarlar.Gun = d.yeniGun ? "7" : gun(kBugun);
        QFile::remove(yol("KuponTakip.ini"));
        EXPECT_EQ(Baslangic::gunuYaz(baglam, kBugun, d.internet), d.denetim) << d.ad;
        EXPECT_EQ(IniDosya(yol("KuponTakip.ini")).deger("Prog", "Gun").has_value(), d.yazilir)
            << d.ad;
    }
}

// Another program folder gets the templates and sounds of the installation;
// what the plant already has stays as it is.
TEST_F(BaslangicTest, MissingDistributedFilesComeFromTheFirstSourceThatHasThem) {
    const QString yanindaki = yol("kurulum/bin");
    const QString paylasilan = yol("kurulum/share/kupontakip");
    DosyaYazTest(yanindaki + "/Label/test.zvos", "zpl");
    DosyaYazTest(paylasilan + "/Label/test.zvos", "paket zpl");
    DosyaYazTest(paylasilan + "/Label/test.evos", "epl");
    for (const char* ses : {"1", "2", "CLAP", "Ghost"})
        DosyaYazTest(paylasilan + "/SOUND/" + ses + ".WAV", ses);
    ASSERT_TRUE(QFile::setPermissions(paylasilan + "/Label/test.evos", QFile::ReadOwner));
    DosyaYazTest(paylasilan + "/Help/index.html", "paket yardimi");
    DosyaYazTest(paylasilan + "/Help/12.html", "baglam 12");
    const QString program = yol("program");
    DosyaYazTest(program + "/SOUND/CLAP.WAV", "fabrikanin sesi");
    DosyaYazTest(program + "/Help/index.html", "fabrikanin yardimi");

    const QStringList kaynaklar = DagitimDosyalari::kaynakKlasorleri(yanindaki);
    ASSERT_EQ(kaynaklar, (QStringList{yanindaki, paylasilan}));
    const QStringList yazilan = DagitimDosyalari::kur(program, kaynaklar);

    const struct {
        const char* dosya;
        const char* icerik;
    } beklenen[] = {
        {"Label/test.zvos", "zpl"},
        {"Label/test.evos", "epl"},
        {"SOUND/1.WAV", "1"},
        {"SOUND/2.WAV", "2"},
        {"SOUND/CLAP.WAV", "fabrikanin sesi"},
        {"SOUND/Ghost.WAV", "Ghost"},
        {"2.WAV", "2"},
        {"1.WAV", "1"},
        {"Help/12.html", "baglam 12"},
        {"Help/index.html", "fabrikanin yardimi"},
    };
    for (const auto& b : beklenen)
        EXPECT_EQ(DosyaIcerigi(program + "/" + b.dosya), b.icerik) << b.dosya;
    EXPECT_FALSE(QFileInfo::exists(program + "/Label/test.pvos")) << "no source has it";
    EXPECT_EQ(yazilan.size(), 8);
    EXPECT_FALSE(yazilan.contains(program + "/SOUND/CLAP.WAV"));
    EXPECT_TRUE(QFileInfo(program + "/Label/test.evos").permissions() & QFile::WriteOwner);

    // The plant edits a template: a later start leaves it alone.
    DosyaYazTest(program + "/Label/test.zvos", "fabrikanin etiketi");
    EXPECT_TRUE(DagitimDosyalari::kur(program, kaynaklar).isEmpty());
    EXPECT_EQ(DosyaIcerigi(program + "/Label/test.zvos"), "fabrikanin etiketi");
}

TEST_F(BaslangicTest, NetworkFolderMovesTheDatabaseFolderUnlessItIsBlank) {
    const struct {
        const char* netYer; // nullptr: key missing
        QString klasor;
    } durumlar[] = {
        {"/mnt/kupon", "/mnt/kupon"},
        {nullptr, klasor.yol()},
        {"  ", klasor.yol()},
    };
    for (const auto& d : durumlar) {
        QFile::remove(yol("KuponTakip.ini"));
        ayarYaz("Ayar", "NetBool", "1");
        if (d.netYer)
            ayarYaz("Ayar", "NetYer", d.netYer);
        Baslangic::ayarlariOku(baglam);
        EXPECT_EQ(baglam.veritabaniKlasoru, d.klasor) << (d.netYer ? d.netYer : "missing");
        EXPECT_EQ(baglam.veritabaniDosyasi(), d.klasor + "/KuponTakip.db");
    }
}

} // namespace

namespace {

// The settings screen's backup: today's copy is made anew whatever the last
// start was; copies of 14 to 29 days back go, older and newer ones stay.
TEST_F(BaslangicTest, BackupAtSavingReplacesTodaysCopyAndDropsTwoToFourWeeksBack) {
    baglam.ayarlar.Gun = gun(kBugun);
    veritabaniYaz("yeni");
    const auto yedek = [&](int geri) {
        return yol("Yedek/" + gun(kBugun.addDays(-geri)) + "/KuponTakip.db");
    };
    for (int geri : {0, 13, 14, 29, 30})
        DosyaYazTest(yedek(geri), "eski");
    ASSERT_FALSE(GunlukYedek::gerekliMi(baglam, kBugun));
    ASSERT_TRUE(GunlukYedek::simdiYap(baglam, kBugun));
    EXPECT_EQ(DosyaIcerigi(yedek(0)), "yeni");
    EXPECT_TRUE(QFile::exists(yedek(13)));
    EXPECT_FALSE(QFile::exists(yedek(14)));
    EXPECT_FALSE(QFile::exists(yedek(29)));
    EXPECT_TRUE(QFile::exists(yedek(30)));
}

} // namespace
