#include "core/admin/kullanicideposu.h"
#include "core/admin/sifreozeti.h"
#include "core/app/girisyoneticisi.h"
#include "core/config/ayarlar.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

using Durum = GirisSonucu::Durum;

class GirisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        yonetici = std::make_unique<GirisYoneticisi>(vt, ayarlar);
    }

    // Writes a row as an older program did: the password in clear.
    void eskiKullanici(const QString& ad, const QString& kod, const QString& yetki = "11111") {
        vt.calistir("Insert into Yava(Ad,Kod,P0,P1,P2,P3,P4) Values(?,?,?,?,?,?,?)",
                    {ad, kod, yetki.mid(0, 1), yetki.mid(1, 1), yetki.mid(2, 1), yetki.mid(3, 1),
                     yetki.mid(4, 1)});
    }

    QString kod(const QString& ad) {
        QSqlQuery q = vt.calistir("select Kod from Yava where Ad=?", QVariantList{ad});
        return q.next() ? q.value(0).toString() : QString();
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    Ayarlar ayarlar;
    std::unique_ptr<GirisYoneticisi> yonetici;
};

TEST_F(GirisTest, LoginTable) {
    KullaniciDeposu depo(vt);
    ASSERT_EQ(depo.kaydet("Ali", "1234", {true, false, true, false, true}),
              KullaniciDeposu::KayitSonucu::Eklendi);
    ASSERT_EQ(depo.kaydet("O'Neil", "a'b", {false, true, false, true, false}),
              KullaniciDeposu::KayitSonucu::Eklendi);
    vt.calistir("Insert into Sevk(SevkNo) Values(41)");

    const struct {
        const char* yazilan;
        Durum durum;
        const char* etiket;
        Yetkiler yetkiler;
    } durumlar[] = {
        {"", Durum::Yok, "", {}},
        {"1234", Durum::Girdi, "Ali", {true, false, true, false, true}},
        {"  1234 ", Durum::Girdi, "Ali", {true, false, true, false, true}},
        {"a'b", Durum::Girdi, "O'Neil", {false, true, false, true, false}},
    };
    for (const auto& d : durumlar) {
        const GirisSonucu s = yonetici->girisYap(d.yazilan);
        EXPECT_EQ(s.durum, d.durum) << d.yazilan;
        EXPECT_EQ(s.etiket, d.etiket) << d.yazilan;
        EXPECT_EQ(s.yetkiler, d.yetkiler) << d.yazilan;
        EXPECT_EQ(s.kullaniciAdi, d.etiket) << d.yazilan;
        EXPECT_FALSE(s.master);
    }
    // The number the shipment screen shows and the save stores: largest + 1.
    EXPECT_EQ(yonetici->siradakiSevkNo(), 42);
    EXPECT_EQ(yonetici->siradakiSevkNo(50), 50) << "never below the counter";
    EXPECT_EQ(yonetici->hataSayisi(), 0);
}

TEST_F(GirisTest, ThirdFailureInARunEndsItWhateverHappenedBetween) {
    KullaniciDeposu(vt).kaydet("Ali", "1234", {true, true, true, true, true});
    GirisSonucu s = yonetici->girisYap("9999");
    EXPECT_EQ(s.durum, Durum::Yanlis);
    EXPECT_EQ(s.hataMetni, QStringLiteral("YANLIS ŞIFRE"));
    EXPECT_EQ(yonetici->girisYap("1235").durum, Durum::Yanlis);
    EXPECT_EQ(yonetici->girisYap("1234").durum, Durum::Girdi); // the count is not reset
    EXPECT_EQ(yonetici->hataSayisi(), 2);
    EXPECT_EQ(yonetici->girisYap("12345").durum, Durum::Sonlandir);
}

TEST_F(GirisTest, OlderClearPasswordIsAcceptedOnceAndReplacedByItsHash) {
    eskiKullanici("Veli", "4321", "10000");
    EXPECT_EQ(yonetici->girisYap("4321").durum, Durum::Girdi);
    const QString yeni = kod("Veli");
    EXPECT_TRUE(SifreOzeti::ozetMi(yeni)) << yeni.toStdString();
    EXPECT_TRUE(SifreOzeti::dogrula("4321", yeni));
    // The hash now does the work: the same password still logs in, the row stays one.
    const GirisSonucu s = yonetici->girisYap("4321");
    EXPECT_EQ(s.durum, Durum::Girdi);
    EXPECT_EQ(s.yetkiler, (Yetkiler{true, false, false, false, false}));
    EXPECT_EQ(kod("Veli"), yeni);
    // A hash typed as a password is not a password.
    EXPECT_EQ(yonetici->girisYap(yeni.left(10)).durum, Durum::Yanlis);
}

TEST_F(GirisTest, MasterEntriesWhenConfiguredAndDisabledWhenEmpty) {
    // Not configured: the codes are just wrong passwords.
    EXPECT_EQ(yonetici->girisYap("12345678").durum, Durum::Yanlis);

    ayarlar.MasterKod = SifreOzeti::olustur("12345678");
    ayarlar.MasterKelime = SifreOzeti::olustur("VOSKR");
    for (const char* yazilan : {"12345678", "VOSKR", "voskr", "VoSkR"}) {
        const GirisSonucu s = yonetici->girisYap(yazilan);
        EXPECT_EQ(s.durum, Durum::Girdi) << yazilan;
        EXPECT_TRUE(s.master) << yazilan;
        EXPECT_EQ(s.etiket, "Master");
        EXPECT_EQ(s.yetkiler, (Yetkiler{true, true, true, true, true}));
        EXPECT_EQ(s.kullaniciAdi, "Master");
    }
    EXPECT_EQ(yonetici->siradakiSevkNo(), 2); // empty Sevk: ifnull gives 1, +1
    EXPECT_EQ(yonetici->girisYap("1234567").durum, Durum::Yanlis);
    EXPECT_EQ(yonetici->hataSayisi(), 2);
}

TEST_F(GirisTest, OlderFileWithoutUsersTableGetsItAtLogin) {
    vt.calistir("DROP TABLE Yava");
    EXPECT_EQ(yonetici->girisYap("1234").durum, Durum::Yanlis);
    EXPECT_FALSE(KullaniciDeposu(vt).kullaniciVarMi());
}

} // namespace
