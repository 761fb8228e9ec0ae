#include "core/customers/musterideposu.h"
#include "core/customers/musteridogrulama.h"
#include "core/customers/musteritablomodeli.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class MusteriDeposuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db"))); }

    MusteriKaydi musteri(const QString& ad, const QString& fiyat = "12,5") {
        MusteriKaydi m;
        m.ad = ad;
        m.adres = "Organize Sanayi 3. Cad.";
        m.mail = "ali@ornek.com.tr";
        m.birimFiyat = fiyat;
        m.tel = "02125550000";
        m.yetkili = "Ayşe";
        return m;
    }
    DesenKaydi desen(const QString& musteriAd, const QString& kod, const QString& ad = "Çizgili") {
        return {0, musteriAd, kod, ad, "Mavi"};
    }
    qint64 sayi(const QString& sql) {
        QSqlQuery q = vt.calistir(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    MusteriDeposu depo{vt};
};

TEST_F(MusteriDeposuTest, AddChangeByNameAndTurkishNamesWithApostrophes) {
    const QString ad = QStringLiteral("O'Brien Tekstil \"İpek\" Şti.");
    EXPECT_EQ(depo.musteriKaydet(musteri(ad)), MusteriDeposu::Kayit::Eklendi);
    MusteriKaydi degisen = musteri("  " + ad + "  ", "");
    degisen.adres = "Yeni adres";
    EXPECT_EQ(depo.musteriKaydet(degisen), MusteriDeposu::Kayit::Degisti);

    const QList<MusteriKaydi> liste = depo.aktifMusteriler();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].ad, ad);
    EXPECT_EQ(liste[0].adres, "Yeni adres");
    EXPECT_EQ(liste[0].birimFiyat, "0") << "blank price is stored as 0";
    EXPECT_EQ(liste[0].tel, "02125550000") << "telephone keeps its leading zero";
    EXPECT_EQ(sayi("select typeof(BirimFiyat) = 'integer' or typeof(BirimFiyat) = 'real' "
                   "from Musteri"),
              1);
}

TEST_F(MusteriDeposuTest, CommaPriceIsStoredAsANumber) {
    depo.musteriKaydet(musteri("Akın", "12,5"));
    EXPECT_EQ(sayi("select BirimFiyat * 100 from Musteri"), 1250);
}

TEST_F(MusteriDeposuTest, RetiringDeletesPatternsKeepsRollsAndReAddingActivates) {
    depo.musteriKaydet(musteri("Akın"));
    depo.musteriKaydet(musteri("Beta"));
    depo.desenKaydet(desen("Akın", "D1"));
    depo.desenKaydet(desen("Akın", "D2"));
    depo.desenKaydet(desen("Beta", "D1"));
    vt.calistir("Insert into Stok(Metraj,TopNo,Musteri,Barkod) Values(?,?,?,?)",
                QVariantList{50.5, 1, "Akın", "0112131415"});
    vt.calistir("Insert into MCari(FirmaAd,Tutar) Values(?,?)", QVariantList{"Akın", 100});
    vt.calistir("Insert into Sevk(Firma,SevkNo) Values(?,?)", QVariantList{"Akın", 7});

    depo.musteriyiBirak(*depo.musteriBul("Akın"));

    EXPECT_EQ(depo.aktifMusteriler().size(), 1);
    ASSERT_TRUE(depo.musteriBul("Akın").has_value()) << "retired customers are still found";
    EXPECT_FALSE(depo.musteriBul("Akın")->aktif);
    EXPECT_TRUE(depo.desenler("Akın").isEmpty());
    EXPECT_EQ(depo.desenler("Beta").size(), 1);
    EXPECT_EQ(sayi("select count(*) from Stok"), 1);
    EXPECT_EQ(sayi("select count(*) from MCari"), 1);
    EXPECT_EQ(sayi("select count(*) from Sevk"), 1);

    EXPECT_EQ(depo.musteriKaydet(musteri("Akın")), MusteriDeposu::Kayit::Degisti);
    EXPECT_TRUE(depo.musteriBul("Akın")->aktif);
    EXPECT_EQ(depo.aktifMusteriler().size(), 2);
}

TEST_F(MusteriDeposuTest, RetiringIsAllOrNothing) {
    depo.musteriKaydet(musteri("Akın"));
    depo.desenKaydet(desen("Akın", "D1"));
    vt.calistir("DROP TABLE Desen"); // the second statement now fails
    EXPECT_THROW(depo.musteriyiBirak(*depo.musteriBul("Akın")), VeritabaniHatasi);
    EXPECT_TRUE(depo.musteriBul("Akın")->aktif);
}

TEST_F(MusteriDeposuTest, PatternAddChangeAndDelete) {
    EXPECT_EQ(depo.desenKaydet(desen("Akın", "D1", "Düz")), MusteriDeposu::Kayit::Eklendi);
    EXPECT_EQ(depo.desenKaydet(desen("Akın", "D1", "Kareli")), MusteriDeposu::Kayit::Degisti);
    EXPECT_EQ(depo.desenKaydet(desen("Beta", "D1", "Düz")), MusteriDeposu::Kayit::Eklendi);
    const QList<DesenKaydi> akin = depo.desenler("Akın");
    ASSERT_EQ(akin.size(), 1);
    EXPECT_EQ(akin[0].desenAd, "Kareli");
    EXPECT_EQ(depo.desenler().size(), 2);
    depo.desenSil(akin[0].id);
    EXPECT_TRUE(depo.desenler("Akın").isEmpty());
    EXPECT_FALSE(depo.desenBul("Akın", "D1").has_value());
    EXPECT_TRUE(depo.desenBul("Beta", "D1").has_value());
}

// The grid's raw values are what sorting and sums need; the shown text stays
// the stored one.
TEST_F(MusteriDeposuTest, GridGivesTheRunningNumberAndThePriceAsNumbers) {
    depo.musteriKaydet(musteri("Akın", "12,5"));
    depo.musteriKaydet(musteri("Bora", "2"));
    MusteriTabloModeli model;
    EXPECT_EQ(model.rowCount(), 1) << "one empty row without customers";
    EXPECT_FALSE(model.index(0, MusteriTabloModeli::Ad).data(kt::HamDegerRolu).isValid());
    model.setKayitlar(depo.aktifMusteriler());
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex fiyat = model.index(0, MusteriTabloModeli::BirimFiyat);
    EXPECT_EQ(fiyat.data().toString(), "12.5");
    EXPECT_EQ(fiyat.data(kt::HamDegerRolu).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(fiyat.data(kt::HamDegerRolu).toDouble(), 12.5);
    EXPECT_EQ(model.index(1, MusteriTabloModeli::SiraNo).data(kt::HamDegerRolu), 2);
    EXPECT_EQ(model.index(1, MusteriTabloModeli::Ad).data(kt::HamDegerRolu), "Bora");
}

TEST(MusteriDogrulama, MailRule) {
    const struct {
        const char* mail;
        bool ekle; // accepted by "Ekle"
        bool renk; // shown as valid while typing
    } durumlar[] = {
        {"ab@cd.ef", true, true},
        {"a@b.c", false, false},     // part after @ only 3 characters
        {"ab@cdef.g", false, false}, // one character after the point
        {"", true, false},           // blank is accepted but shown invalid
        {"@ornek.com", false, false},
        {"ali@ornekcom.", false, false}, // nothing after the point
        {"ali veli@ornek.com", false, false},
        {"ali@örnek.com", false, false},
        {"a.b-c_d@x-y.co", true, true},
    };
    for (const auto& d : durumlar) {
        MusteriKaydi m;
        m.ad = "Akın";
        m.mail = QString::fromUtf8(d.mail);
        const bool kabul = MusteriDogrulama::musteri(m) == MusteriDogrulama::Sonuc::Tamam;
        EXPECT_EQ(kabul, d.ekle) << d.mail;
        EXPECT_EQ(MusteriDogrulama::mailRengiGecerli(m.mail), d.renk) << d.mail;
    }
}

TEST(MusteriDogrulama, EntriesAndPrices) {
    MusteriKaydi m;
    EXPECT_EQ(MusteriDogrulama::musteri(m), MusteriDogrulama::Sonuc::EksikAd);
    m.ad = "   ";
    EXPECT_EQ(MusteriDogrulama::musteri(m), MusteriDogrulama::Sonuc::EksikAd);
    m.ad = "Akın";
    m.birimFiyat = "12.5.3";
    EXPECT_EQ(MusteriDogrulama::musteri(m), MusteriDogrulama::Sonuc::GecersizFiyat);

    const struct {
        const char* metin;
        double deger; // -1: refused
    } fiyatlar[] = {{"", 0},  {"  ", 0},  {"12", 12},  {"12,5", 12.5}, {"12.50", 12.5},
                    {"0", 0}, {"-3", -1}, {"1e3", -1}, {"12,5,0", -1}, {"abc", -1}};
    for (const auto& f : fiyatlar) {
        const auto sonuc = MusteriDogrulama::birimFiyat(f.metin);
        if (f.deger < 0)
            EXPECT_FALSE(sonuc.has_value()) << f.metin;
        else
            EXPECT_EQ(sonuc, f.deger) << f.metin;
    }

    EXPECT_EQ(MusteriDogrulama::desen({0, "Akın", "D1", "Düz", " "}),
              MusteriDogrulama::DesenSonucu::EksikAlan);
    EXPECT_EQ(MusteriDogrulama::desen({0, "Akın", "D1", "Düz", "Mavi"}),
              MusteriDogrulama::DesenSonucu::Tamam);
}

} // namespace
