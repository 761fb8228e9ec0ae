#include "core/admin/kullanicideposu.h"
#include "core/admin/kullanicimodeli.h"
#include "core/admin/sifreozeti.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Kayit = KullaniciDeposu::KayitSonucu;
constexpr Yetkiler kHepsi{true, true, true, true, true};

class KullaniciDeposuTest : public ::testing::Test {
protected:
    virtual Veritabani::Lehce lehce() const { return Veritabani::Lehce::SQLite; }
    void SetUp() override { TestVeritabaniAc(vt, lehce(), klasor); }

    // Every stored row as text, to see that a refused change wrote nothing.
    QStringList tablo() {
        QStringList satirlar;
        QSqlQuery q = vt.calistir("select Id, Ad, Kod, P0, P1, P2, P3, P4 from Yava order by Id");
        while (q.next()) {
            QStringList s;
            for (int i = 0; i < 8; ++i)
                s << q.value(i).toString();
            satirlar << s.join('|');
        }
        return satirlar;
    }

    QString kod(const QString& ad) {
        QSqlQuery q = vt.calistir("select Kod from Yava where Ad=?", QVariantList{ad});
        return q.next() ? q.value(0).toString() : QString();
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    KullaniciDeposu depo{vt};
};

// The same cases on each dialect that keeps the program's own salted hashes.
class KullaniciLehceTest : public KullaniciDeposuTest,
                           public ::testing::WithParamInterface<Veritabani::Lehce> {
protected:
    Veritabani::Lehce lehce() const override { return GetParam(); }
};

TEST_P(KullaniciLehceTest, AddUpdateAndRemove) {
    EXPECT_FALSE(depo.kullaniciVarMi());
    EXPECT_EQ(depo.kaydet("Zeki", "111", {false, false, true, false, false}), Kayit::Eklendi);
    EXPECT_EQ(depo.kaydet("Ayşe", " 222 ", {true, false, false, false, true}), Kayit::Eklendi);
    EXPECT_TRUE(depo.kullaniciVarMi());

    // Stored as hashes of the trimmed password, never in clear.
    EXPECT_TRUE(SifreOzeti::dogrula("222", kod("Ayşe")));
    EXPECT_FALSE(tablo().join('\n').contains("|222|"));

    QList<Kullanici> l = depo.liste();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].ad, "Ayşe"); // by name
    EXPECT_EQ(l[0].yetkiler, (Yetkiler{true, false, false, false, true}));

    // Same name: refused unless overwriting is asked for; then the user gets
    // the new password and rights, no second row.
    EXPECT_EQ(depo.kaydet("Zeki", "333", {true, true, false, false, false}), Kayit::AdKullanimda);
    EXPECT_TRUE(depo.sifreyleBul("111").has_value());
    EXPECT_EQ(depo.kaydet("Zeki", "333", {true, true, false, false, false}, true),
              Kayit::Guncellendi);
    l = depo.liste();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].yetkiler, (Yetkiler{true, true, false, false, false}));
    EXPECT_TRUE(depo.sifreyleBul("333").has_value());
    EXPECT_FALSE(depo.sifreyleBul("111").has_value());

    EXPECT_EQ(depo.sil("Yok"), KullaniciDeposu::SilSonucu::Yok);
    EXPECT_EQ(depo.sil("Zeki"), KullaniciDeposu::SilSonucu::Silindi);
    ASSERT_EQ(depo.liste().size(), 1);
    EXPECT_EQ(depo.liste()[0].ad, "Ayşe");
}

TEST_P(KullaniciLehceTest, RefusalsWriteNothing) {
    ASSERT_EQ(depo.kaydet("Ali", "1234", kHepsi), Kayit::Eklendi);
    vt.calistir("Insert into Yava(Ad,Kod,P0,P1,P2,P3,P4) Values('Eski','77','1','0','0','0','0')");
    const QStringList once = tablo();

    const struct {
        const char* ad;
        const char* sifre;
        Yetkiler yetkiler;
        Kayit beklenen;
    } durumlar[] = {
        {"Veli", "1234", kHepsi, Kayit::SifreKullanimda},  // another user's hash
        {"Veli", " 1234", kHepsi, Kayit::SifreKullanimda}, // after trimming
        {"Ali", "1234", kHepsi, Kayit::SifreKullanimda},   // own password, as before
        {"Veli", "77", kHepsi, Kayit::SifreKullanimda},    // an older clear password
        {"Veli", "5555", {}, Kayit::YetkiYok},
        {"  ", "5555", kHepsi, Kayit::Eksik},
        {"Veli", "   ", kHepsi, Kayit::Eksik},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(depo.kaydet(d.ad, d.sifre, d.yetkiler), d.beklenen) << d.ad << "/" << d.sifre;
        EXPECT_EQ(tablo(), once) << d.ad << "/" << d.sifre;
    }
    EXPECT_EQ(depo.sifreDegistir("Ali", "  "), KullaniciDeposu::SifreSonucu::Bos);
    EXPECT_EQ(depo.sifreDegistir("Ali", "77"), KullaniciDeposu::SifreSonucu::Kullanimda);
    EXPECT_EQ(depo.yetkiDegistir("Ali", {}), KullaniciDeposu::YetkiSonucu::YetkiYok);
    EXPECT_EQ(tablo(), once);
}

TEST_P(KullaniciLehceTest, PasswordAndRightsChangesTouchOnlyTheNamedUser) {
    depo.kaydet("Ali", "1234", kHepsi);
    depo.kaydet("Can", "9876", {false, false, false, true, false});

    // Keeping one's own password is allowed; it gets a fresh hash.
    EXPECT_EQ(depo.sifreDegistir("Ali", "1234"), KullaniciDeposu::SifreSonucu::Degisti);
    EXPECT_EQ(depo.sifreDegistir("Ali", "yeni'şifre12"), KullaniciDeposu::SifreSonucu::Degisti);
    EXPECT_EQ(depo.sifreyleBul("yeni'şifre12")->ad, "Ali");
    EXPECT_FALSE(depo.sifreyleBul("1234").has_value());
    EXPECT_EQ(depo.sifreyleBul("9876")->ad, "Can");

    EXPECT_EQ(depo.yetkiDegistir("Can", {true, false, true, false, false}),
              KullaniciDeposu::YetkiSonucu::Degisti);
    EXPECT_EQ(*depo.yetkiler("Can"), (Yetkiler{true, false, true, false, false}));
    EXPECT_EQ(*depo.yetkiler("Ali"), kHepsi);
    EXPECT_FALSE(depo.yetkiler("Yok").has_value());
}

// Blanks around a typed name never make a second user or miss the first.
TEST_P(KullaniciLehceTest, NamesAreTrimmedForLookUpInsertAndDelete) {
    ASSERT_EQ(depo.kaydet(" Ali", "1234", kHepsi), Kayit::Eklendi);
    EXPECT_EQ(depo.kaydet("Ali ", "5678", {true, false, false, false, false}, true),
              Kayit::Guncellendi);
    ASSERT_EQ(depo.liste().size(), 1);
    EXPECT_EQ(depo.liste()[0].ad, "Ali");
    EXPECT_EQ(depo.sifreyleBul("5678")->ad, "Ali");

    EXPECT_EQ(depo.sifreDegistir("  Ali", "9999"), KullaniciDeposu::SifreSonucu::Degisti);
    EXPECT_TRUE(SifreOzeti::dogrula("9999", kod("Ali")));
    EXPECT_EQ(depo.yetkiDegistir("Ali  ", {true, true, false, false, false}),
              KullaniciDeposu::YetkiSonucu::Degisti);
    EXPECT_EQ(depo.yetkiler(" Ali "), (Yetkiler{true, true, false, false, false}));

    ASSERT_EQ(depo.kaydet("Veli", "4321", kHepsi), Kayit::Eklendi);
    EXPECT_EQ(depo.sil("Ali "), KullaniciDeposu::SilSonucu::Silindi);
    EXPECT_EQ(depo.sil(" Veli"), KullaniciDeposu::SilSonucu::SonAdmin);
    EXPECT_EQ(depo.liste().size(), 1);
    vt.calistir("UPDATE Yava SET P0='0'");
    EXPECT_EQ(depo.sil(" Veli"), KullaniciDeposu::SilSonucu::Silindi);
    EXPECT_TRUE(depo.liste().isEmpty());
}

// The last user with the Admin right can neither go nor lose it, whichever
// of the three ways is tried; with a second Admin both ways are open again.
TEST_P(KullaniciLehceTest, TheLastAdminStays) {
    using Sil = KullaniciDeposu::SilSonucu;
    using Yetki = KullaniciDeposu::YetkiSonucu;
    constexpr Yetkiler kSevkiyat{false, false, true, false, false};
    ASSERT_EQ(depo.kaydet("Ali", "1234", kHepsi), Kayit::Eklendi);
    ASSERT_EQ(depo.kaydet("Can", "9876", kSevkiyat), Kayit::Eklendi);
    const QStringList once = tablo();

    EXPECT_EQ(depo.sil("Ali"), Sil::SonAdmin);
    EXPECT_EQ(depo.yetkiDegistir(" Ali", {false, true, true, true, true}), Yetki::SonAdmin);
    EXPECT_EQ(depo.kaydet("Ali", "5555", kSevkiyat, true), Kayit::SonAdmin);
    EXPECT_EQ(tablo(), once);
    // Keeping the right while changing the rest is fine.
    EXPECT_EQ(depo.yetkiDegistir("Ali", {true, false, false, false, false}), Yetki::Degisti);
    EXPECT_EQ(depo.sil("Can"), Sil::Silindi);

    ASSERT_EQ(depo.kaydet("Can", "9876", kHepsi), Kayit::Eklendi);
    EXPECT_EQ(depo.yetkiDegistir("Ali", kSevkiyat), Yetki::Degisti);
    EXPECT_EQ(depo.sil("Can"), Sil::SonAdmin) << "Ali is no Admin any more";
    EXPECT_EQ(depo.sil("Ali"), Sil::Silindi);
    EXPECT_EQ(depo.liste().size(), 1);
}

TEST_P(KullaniciLehceTest, ListShowsAMaskNeverThePasswordOrItsHash) {
    depo.kaydet("Ali", "1234", {true, false, true, false, false});
    KullaniciModeli model;
    model.setKayitlar(depo.liste());
    ASSERT_EQ(model.rowCount(), 1);
    ASSERT_EQ(model.columnCount(), 8);
    QStringList basliklar, hucreler;
    for (int s = 0; s < model.columnCount(); ++s) {
        basliklar << model.headerData(s, Qt::Horizontal).toString();
        hucreler << model.index(0, s).data().toString();
    }
    EXPECT_EQ(basliklar, (QStringList{"No", "Kulanıcı", "Şifre", "Admin", "Planlama", "Sevkiyat",
                                      "Raporlama", "Metre Makina"}));
    EXPECT_EQ(hucreler[0], "1");
    EXPECT_EQ(hucreler[1], "Ali");
    EXPECT_EQ(hucreler[2], "******");
    EXPECT_FALSE(hucreler[3].isEmpty());
    EXPECT_TRUE(hucreler[4].isEmpty());
    EXPECT_EQ(model.index(0, KullaniciModeli::Sevkiyat).data(kt::HamDegerRolu), true);
    EXPECT_EQ(model.index(0, KullaniciModeli::Planlama).data(kt::HamDegerRolu), false);
    EXPECT_EQ(model.index(0, KullaniciModeli::No).data(kt::HamDegerRolu), 1);
    // No empty row for an empty list: the page's row buttons stay hidden.
    model.setKayitlar({});
    EXPECT_EQ(model.rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, KullaniciLehceTest,
                         ::testing::Values(Veritabani::Lehce::SQLite,
                                           Veritabani::Lehce::PostgreSql),
                         LehceAdi());

class EtiketliDepoTest : public KullaniciDeposuTest {
protected:
    QString etiket(const QString& ad) {
        QSqlQuery q = vt.calistir("select Etiket from Yava where Ad=?", QVariantList{ad});
        return q.next() ? q.value(0).toString() : QString();
    }
    void etiketYaz(const QString& ad, const QVariant& deger) {
        vt.calistir("update Yava set Etiket=? where Ad=?", QVariantList{deger, ad});
    }

    const QByteArray anahtar = SifreOzeti::anahtarCoz(SifreOzeti::yeniAnahtar());
    const QByteArray baskaAnahtar = SifreOzeti::anahtarCoz(SifreOzeti::yeniAnahtar());
    KullaniciDeposu etiketli{vt, anahtar};
};

TEST_F(EtiketliDepoTest, TagsAreKeyedAndNeverStoredWithoutAKey) {
    ASSERT_EQ(anahtar.size(), 32);
    EXPECT_TRUE(SifreOzeti::anahtarCoz("kısa").isEmpty());
    EXPECT_TRUE(SifreOzeti::anahtarCoz(QByteArray(16, 'a').toBase64()).isEmpty());
    const QString e = SifreOzeti::aramaEtiketi("1234", anahtar);
    EXPECT_TRUE(e.startsWith(SifreOzeti::anahtarKimligi(anahtar)));
    EXPECT_EQ(e, SifreOzeti::aramaEtiketi("1234", anahtar));
    // Only two bytes of the slow derivation are kept: a filter, not a hash.
    EXPECT_EQ(QByteArray::fromBase64(e.mid(9).toLatin1()).size(), 2);
    // Fixed keys here: two-byte tags of random keys may meet by chance.
    const QByteArray sabit(32, 'k');
    EXPECT_NE(SifreOzeti::aramaEtiketi("1234", sabit), SifreOzeti::aramaEtiketi("1235", sabit));
    EXPECT_NE(SifreOzeti::aramaEtiketi("1234", sabit).mid(9),
              SifreOzeti::aramaEtiketi("1234", QByteArray(32, 'm')).mid(9));
    EXPECT_TRUE(SifreOzeti::aramaEtiketi("1234", {}).isEmpty());

    ASSERT_EQ(etiketli.kaydet("Ali", "1234", kHepsi), Kayit::Eklendi);
    ASSERT_EQ(depo.kaydet("Veli", "5678", kHepsi), Kayit::Eklendi);
    EXPECT_EQ(etiket("Ali"), e);
    EXPECT_FALSE(etiket("Ali").contains("1234"));
    EXPECT_TRUE(etiket("Veli").isEmpty()) << "no key, no tag";
    EXPECT_TRUE(SifreOzeti::dogrula("1234", kod("Ali"))) << "the hash stays salted and slow";
    EXPECT_EQ(etiketli.sifreDegistir("Ali", "4321"), KullaniciDeposu::SifreSonucu::Degisti);
    EXPECT_EQ(etiket("Ali"), SifreOzeti::aramaEtiketi("4321", anahtar));
}

TEST_F(EtiketliDepoTest, OlderRowsAndOtherKeysStillLogInAndGetThisKeysTag) {
    vt.calistir("Insert into Yava(Ad,Kod,P0) Values('Eski','1111','1')"); // clear, older file
    ASSERT_EQ(depo.kaydet("Hash", "2222", kHepsi), Kayit::Eklendi);       // hash, no tag
    ASSERT_EQ(KullaniciDeposu(vt, baskaAnahtar).kaydet("Baska", "3333", kHepsi), Kayit::Eklendi);
    for (const char* ad : {"Eski", "Hash", "Baska"})
        EXPECT_NE(etiket(ad).left(9), SifreOzeti::anahtarKimligi(anahtar)) << ad;

    const struct {
        const char* sifre;
        const char* ad;
    } girisler[] = {{"1111", "Eski"}, {"2222", "Hash"}, {"3333", "Baska"}};
    for (const auto& g : girisler) {
        const std::optional<Kullanici> k = etiketli.sifreyleBul(g.sifre);
        ASSERT_TRUE(k) << g.ad;
        EXPECT_EQ(k->ad, g.ad);
        EXPECT_EQ(etiket(g.ad), SifreOzeti::aramaEtiketi(g.sifre, anahtar)) << g.ad;
        EXPECT_TRUE(SifreOzeti::dogrula(g.sifre, kod(g.ad))) << g.ad;
        // Found again through its tag.
        EXPECT_EQ(etiketli.sifreyleBul(g.sifre)->ad, g.ad);
    }
    EXPECT_FALSE(etiketli.sifreyleBul("9999"));
    EXPECT_TRUE(etiketli.sifreKullanimda("2222"));
    EXPECT_FALSE(etiketli.sifreKullanimda("2222", "Hash"));
}

TEST_F(EtiketliDepoTest, OnlyTheRowsOfTheTagAreTriedAndTheTagAloneOpensNothing) {
    ASSERT_EQ(etiketli.kaydet("Ali", "1234", kHepsi), Kayit::Eklendi);
    // A row tagged under this key for another password is not tried, even
    // when its code would match: the tag decides which rows are checked.
    vt.calistir("Insert into Yava(Ad,Kod,P0) Values('Eski','5555','1')");
    etiketYaz("Eski", SifreOzeti::aramaEtiketi("6666", anahtar));
    EXPECT_FALSE(etiketli.sifreyleBul("5555"));
    EXPECT_FALSE(etiketli.sifreKullanimda("5555"));
    // A matching tag is no password: the salted hash still has to agree.
    etiketYaz("Ali", SifreOzeti::aramaEtiketi("0000", anahtar));
    EXPECT_FALSE(etiketli.sifreyleBul("0000"));
}

TEST_F(EtiketliDepoTest, AFileWithoutTheTagColumnGetsIt) {
    vt.calistir("DROP TABLE Yava");
    vt.calistir("CREATE TABLE Yava(Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Kod NVARCHAR(12) "
                "UNIQUE, Ad NVARCHAR(25), P0 BOOLEAN, P1 BOOLEAN, P2 BOOLEAN, P3 BOOLEAN, "
                "P4 BOOLEAN, P5 BOOLEAN DEFAULT (0), Active BOOLEAN DEFAULT (1))");
    vt.calistir("Insert into Yava(Ad,Kod,P1) Values('Eski','1111','1')");
    const std::optional<Kullanici> k = KullaniciDeposu(vt, anahtar).sifreyleBul("1111");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->yetkiler, (Yetkiler{false, true, false, false, false}));
    EXPECT_EQ(etiket("Eski"), SifreOzeti::aramaEtiketi("1111", anahtar));
}

TEST(IlkKullaniciTest, EntriesMustBeCompleteAndTheTwoPasswordsEqual) {
    EXPECT_TRUE(KullaniciDeposu::ilkKullaniciHatasi("Ali", "12", "12").isEmpty());
    EXPECT_FALSE(KullaniciDeposu::ilkKullaniciHatasi(" ", "12", "12").isEmpty());
    EXPECT_FALSE(KullaniciDeposu::ilkKullaniciHatasi("Ali", "  ", "  ").isEmpty());
    EXPECT_FALSE(KullaniciDeposu::ilkKullaniciHatasi("Ali", "12", "13").isEmpty());
}

} // namespace
