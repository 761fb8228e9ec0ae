// The settings save's order and refusals, and the reset statements on a real
// SQLite file.
#include "core/admin/ayarkaydi.h"
#include "core/admin/yonetimdeposu.h"
#include "core/admin/yonetimortami.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "kayitortami.h"
#include "testortam.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class AyarKaydiTest : public ::testing::Test {
protected:
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = "KuponTakip";
        baglam.ayarlar = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
        DosyaYazTest(baglam.ayarDosyasi(), "[Ayar]\r\nBarPort=Com3\r\n");
    }
    Ayarlar yeniAyarlar() const {
        Ayarlar a = baglam.ayarlar;
        a.YaziciPort = "Com1";
        a.MetrePort = "Com4";
        a.TartiPort = "Com5";
        a.BarPort = "USB";
        a.MakinaNo = 8;
        return a;
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    KayitOrtami ortam;
};

struct RedDurumu {
    const char* ad;
    std::function<void(Ayarlar&, bool& sqlServer, KayitOrtami&)> hazirla;
    AyarKaydi::Red red;
    const char* mesajBasi;
    QStringList cagrilar;
};

TEST_F(AyarKaydiTest, EachRefusalStopsAtItsStepAndWritesNothing) {
    const QString netYok = klasor.dosya("ag");
    const std::vector<RedDurumu> durumlar{
        {"fason and shipper",
         [](Ayarlar& a, bool&, KayitOrtami&) { a.Fasoncu = a.Sevkiyatci = true; },
         AyarKaydi::Red::FasonVeSevkiyatci,
         "Hem Sevkyacı ve Hem Fason",
         {}},
        {"fason and shipper checked before the ports",
         [](Ayarlar& a, bool&, KayitOrtami&) {
             a.Fasoncu = a.Sevkiyatci = true;
             a.TartiPort = a.YaziciPort;
         },
         AyarKaydi::Red::FasonVeSevkiyatci,
         "Hem Sevkyacı",
         {}},
        {"bound barcode without field",
         [](Ayarlar& a, bool&, KayitOrtami&) {
             a.BarkodTekil = false;
             a.BarIndexStr.clear();
         },
         AyarKaydi::Red::BagliAlanYok,
         "BARKOD BAGLI",
         {}},
        {"network folder without program",
         [&](Ayarlar& a, bool&, KayitOrtami&) {
             a.NetBool = true;
             a.NetYer = netYok;
         },
         AyarKaydi::Red::NetYoluYanlis,
         "Network Yolu Yanlis",
         {}},
        {"server without data link file",
         [](Ayarlar&, bool& s, KayitOrtami&) { s = true; },
         AyarKaydi::Red::UdlYok,
         "Hata Kodu : 002 \r",
         {"ses:Final", "udlYok"}},
        {"server that does not answer",
         [&](Ayarlar&, bool& s, KayitOrtami& o) {
             s = true;
             o.sunucuAcilir = false;
             DosyaYazTest(baglam.klasorler().baglantiDosyasi(), "[oledb]\r\n");
         },
         AyarKaydi::Red::Baglanamadi,
         "BAGLANAMADI",
         {"ses:Final", "sunucu"}},
        {"scale and printer both unset",
         [](Ayarlar& a, bool&, KayitOrtami&) { a.TartiPort = a.YaziciPort = ""; },
         AyarKaydi::Red::PortCakisiyor,
         "Com Port HATALI",
         {}},
        {"reader on the scale's port",
         [](Ayarlar& a, bool&, KayitOrtami&) { a.BarPort = "Com5"; },
         AyarKaydi::Red::PortCakisiyor,
         "Com Port HATALI",
         {}},
        {"counter on the printer's port",
         [](Ayarlar& a, bool&, KayitOrtami&) { a.MetrePort = "Com1"; },
         AyarKaydi::Red::PortCakisiyor,
         "Com Port HATALI",
         {}},
    };
    const QByteArray onceki = DosyaIcerigi(baglam.ayarDosyasi());
    const Ayarlar ilk = baglam.ayarlar;
    for (const RedDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        baglam.ayarlar = ilk;
        baglam.sqliteModu = true;
        QFile::remove(baglam.klasorler().baglantiDosyasi());
        ortam = KayitOrtami{};
        Ayarlar a = yeniAyarlar();
        bool sqlServer = false;
        d.hazirla(a, sqlServer, ortam);
        const AyarKaydi::Sonuc s = AyarKaydi(baglam, ortam).kaydet(a, sqlServer);
        EXPECT_EQ(s.red, d.red);
        EXPECT_TRUE(s.mesaj.startsWith(QString::fromUtf8(d.mesajBasi))) << s.mesaj.toStdString();
        EXPECT_EQ(ortam.cagrilar, d.cagrilar);
        EXPECT_TRUE(baglam.sqliteModu);
        EXPECT_EQ(DosyaIcerigi(baglam.ayarDosyasi()), onceki);
        // No refusal changes the settings the program runs on.
        EXPECT_TRUE(baglam.ayarlar == ilk);
    }
}

TEST_F(AyarKaydiTest, AcceptedSaveWritesEveryValueThatReadsBack) {
    Ayarlar a = yeniAyarlar();
    a.SayacTip = "BRL-305";
    a.Dil = 3;
    a.Kopun = {5, 9, 14, 20};
    a.S[2] = klasor.dosya("SOUND/uyari.wav");
    a.SevkBaslik = "ÇEKİ LİSTESİ";
    a.Com[2] = "/dev/ttyUSB0";
    a.BarkodTekil = false;
    a.BarIndexStr = "Parti";
    a.MakinaNo = 7;
    a.Yedekleme = true;
    const AyarKaydi::Sonuc s = AyarKaydi(baglam, ortam).kaydet(a, false);
    ASSERT_TRUE(s.tamam()) << s.mesaj.toStdString();
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "yedek"}));

    const Ayarlar okunan = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
    EXPECT_EQ(okunan.SayacTip, "BRL-305");
    EXPECT_EQ(okunan.Dil, 3);
    EXPECT_EQ(okunan.Kopun, (std::array<int, 4>{5, 9, 14, 20}));
    EXPECT_EQ(okunan.S[2], a.S[2]);
    EXPECT_EQ(okunan.SevkBaslik, "ÇEKİ LİSTESİ");
    EXPECT_EQ(okunan.Com[2], "/dev/ttyUSB0");
    EXPECT_EQ(okunan.portYolu("Com3"), "/dev/ttyUSB0");
    EXPECT_EQ(okunan.BarPort, "USB");
    EXPECT_FALSE(okunan.BarkodTekil);
    EXPECT_EQ(okunan.BarIndexStr, "Parti");
    EXPECT_EQ(okunan.MakinaNo, 7);
    EXPECT_TRUE(okunan.VeriTabaniGenel);
    EXPECT_EQ(baglam.ayarlar.Kopun, okunan.Kopun);
}

TEST_F(AyarKaydiTest, BackupOnlyLocallyAndModeSwitchIsWritten) {
    // A station working on the network folder keeps no backup of its own.
    ASSERT_TRUE(QDir(klasor.yol()).mkpath("ag"));
    DosyaYazTest(klasor.dosya("ag/KuponTakip"), "");
    Ayarlar a = yeniAyarlar();
    a.NetBool = true;
    a.NetYer = klasor.dosya("ag");
    a.Yedekleme = true;
    ASSERT_TRUE(AyarKaydi(baglam, ortam).kaydet(a, false).tamam());
    EXPECT_EQ(ortam.cagrilar, QStringList{"ses:Final"});
    EXPECT_FALSE(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).Yedekleme);

    ortam = KayitOrtami{};
    DosyaYazTest(baglam.klasorler().baglantiDosyasi(), "[oledb]\r\n");
    ASSERT_TRUE(AyarKaydi(baglam, ortam).kaydet(a, true).tamam());
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "sunucu"}));
    EXPECT_FALSE(baglam.sqliteModu);
    EXPECT_FALSE(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).VeriTabaniGenel);

    ortam = KayitOrtami{};
    ASSERT_TRUE(AyarKaydi(baglam, ortam).kaydet(a, false).tamam());
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "sqlite"}));
    EXPECT_TRUE(baglam.sqliteModu);
    EXPECT_TRUE(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).VeriTabaniGenel);
}

// Back from the server: a network folder's missing file is asked about (the
// save stops, the server stays), then made on the answer. A backup that fails
// does not stop the save but is named in its result.
TEST_F(AyarKaydiTest, SwitchBackAsksForAMissingNetworkFileAndAFailedBackupIsNamed) {
    ASSERT_TRUE(QDir(klasor.yol()).mkpath("ag"));
    DosyaYazTest(klasor.dosya("ag/KuponTakip"), "");
    baglam.sqliteModu = false;
    const QByteArray onceki = DosyaIcerigi(baglam.ayarDosyasi());
    const Ayarlar ilk = baglam.ayarlar;
    Ayarlar a = yeniAyarlar();
    a.NetBool = true;
    a.NetYer = klasor.dosya("ag");
    ortam.sqliteGecisi = {false, true, "AĞ VERİTABANI BULUNAMADI"};
    AyarKaydi::Sonuc s = AyarKaydi(baglam, ortam).kaydet(a, false);
    EXPECT_EQ(s.red, AyarKaydi::Red::AgVeritabaniYok);
    EXPECT_EQ(s.mesaj, "AĞ VERİTABANI BULUNAMADI");
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "sqlite"}));
    EXPECT_FALSE(baglam.sqliteModu);
    EXPECT_TRUE(baglam.ayarlar == ilk);
    EXPECT_EQ(DosyaIcerigi(baglam.ayarDosyasi()), onceki);

    ortam = KayitOrtami{};
    s = AyarKaydi(baglam, ortam).kaydet(a, false, true);
    ASSERT_TRUE(s.tamam()) << s.mesaj.toStdString();
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "sqlite:olustur"}));
    EXPECT_TRUE(baglam.sqliteModu);

    // Own PC with backups on: the copy fails, the settings are still written.
    ortam = KayitOrtami{};
    ortam.yedekHatasi = "Yedek klasörü açılamadı";
    a.NetBool = false;
    a.Yedekleme = true;
    s = AyarKaydi(baglam, ortam).kaydet(a, false);
    ASSERT_TRUE(s.tamam());
    EXPECT_EQ(s.yedekHatasi, "Yedek klasörü açılamadı");
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "yedek"}));
    EXPECT_EQ(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).MakinaNo, 8);
}

class YonetimDeposuTest : public ::testing::Test {
protected:
    void SetUp() override {
        dosya = klasor.dosya("KuponTakip.db");
        ASSERT_TRUE(vt.sqliteAc(dosya));
    }
    void doldur() {
        vt.calistir("INSERT INTO Stok (TopNo, Barkod) VALUES (41, 'B1')");
        vt.calistir("INSERT INTO Sevk (SevkNo, Firma) VALUES (12, 'ACME')");
        vt.calistir("INSERT INTO DetaySevk (No, SevkNo, Barkod) VALUES (1, 12, 'B0')");
        vt.calistir("INSERT INTO MCari (SevkNo, FirmaAd) VALUES (12, 'ACME')");
        vt.calistir("INSERT INTO Temp (TopNo) VALUES (3)");
        vt.calistir("INSERT INTO ListData (Ad) VALUES ('x')");
        vt.calistir("INSERT INTO Musteri (Ad) VALUES ('ACME')");
        vt.calistir("INSERT INTO Desen (MusteriAd, Kod) VALUES ('ACME', 'D1')");
        vt.calistir("INSERT INTO Yava (Kod, Ad) VALUES ('h', 'Ali')");
    }
    QStringList dolu() const {
        QStringList l;
        for (const char* t : {"Stok", "Sevk", "DetaySevk", "MCari", "Temp", "ListData", "Musteri",
                              "Desen", "Yava"}) {
            QSqlQuery q = vt.calistir(QStringLiteral("SELECT COUNT(*) FROM ") + t);
            if (q.next() && q.value(0).toInt() > 0)
                l << t;
        }
        return l;
    }

    TestProgramKlasoru klasor;
    QString dosya;
    Veritabani vt;
};

TEST_F(YonetimDeposuTest, EmptyDatabaseCountsFromOne) {
    YonetimDeposu d(vt);
    EXPECT_EQ(d.siradakiTopNo(), 1);
    doldur();
    EXPECT_EQ(d.siradakiTopNo(), 42);
}

TEST_F(YonetimDeposuTest, EachResetEmptiesItsTablesOnly) {
    const QStringList kalici{"Musteri", "Desen", "Yava"};
    const std::vector<std::pair<std::function<void(YonetimDeposu&)>, QStringList>> durumlar{
        {[](YonetimDeposu& d) { d.stokSifirla(); },
         QStringList{"Sevk", "DetaySevk", "MCari", "Temp", "ListData"} + kalici},
        {[](YonetimDeposu& d) { d.sevkSifirla(); },
         QStringList{"Stok", "MCari", "Temp", "ListData"} + kalici},
        {[](YonetimDeposu& d) { d.cariSifirla(); },
         QStringList{"Stok", "Sevk", "DetaySevk", "Temp", "ListData"} + kalici},
        {[](YonetimDeposu& d) { d.herseyiSifirla(); }, kalici},
        {[](YonetimDeposu& d) { d.duzenle(); },
         QStringList{"Stok", "Sevk", "DetaySevk", "MCari", "Temp", "ListData"} + kalici},
    };
    for (std::size_t i = 0; i < durumlar.size(); ++i) {
        SCOPED_TRACE(i);
        vt.kapat();
        QFile::remove(dosya);
        ASSERT_TRUE(vt.sqliteAc(dosya));
        doldur();
        YonetimDeposu d(vt);
        durumlar[i].first(d);
        QStringList beklenen = durumlar[i].second;
        QStringList gercek = dolu();
        beklenen.sort();
        gercek.sort();
        EXPECT_EQ(gercek, beklenen);
    }
}

TEST_F(YonetimDeposuTest, ResetInAFailingTransactionLeavesEverything) {
    doldur();
    // A trigger that refuses to empty MCari makes the last statement fail.
    vt.calistir(
        "CREATE TRIGGER dur BEFORE DELETE ON MCari BEGIN SELECT RAISE(ABORT, 'hayir'); END");
    YonetimDeposu d(vt);
    EXPECT_THROW(d.herseyiSifirla(), VeritabaniHatasi);
    EXPECT_EQ(dolu().size(), 9);
}

TEST_F(YonetimDeposuTest, DeletingTheFileClosesTheConnectionAndRemovesOnlyIt) {
    doldur();
    DosyaYazTest(klasor.dosya("KuponTakip.ini"), "[Ayar]\r\n");
    ASSERT_TRUE(YonetimDeposu::dosyayiSil(vt, dosya));
    EXPECT_FALSE(vt.acikMi());
    EXPECT_FALSE(QFile::exists(dosya));
    EXPECT_TRUE(QFile::exists(klasor.dosya("KuponTakip.ini")));
}

} // namespace
