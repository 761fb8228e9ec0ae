#include "core/shipment/sevkdeposu.h"
#include "core/shipment/topekleyici.h"
#include "sevkortami.h"
#include "testortam.h"

#include <gtest/gtest.h>

namespace {

using EklemeDurumu = EklemeSonucu::Durum;

class TopEkleyiciTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        StokaEkle(vt, "10000000001", "30", "Akın Tekstil", "7.3", "Desen A", "Mavi");
        StokaEkle(vt, "10000000002", "60.5", "Akın Tekstil");
        StokaEkle(vt, "20000000001", "120", "Başka Firma");
        StokaEkle(vt, "100000000001", "3.5", "Akın Tekstil");
        // A roll whose A1 is set counts as not in stock.
        StokaEkle(vt, "30000000001", "10");
        vt.calistir("update Stok set A1=1 where Barkod='30000000001'");
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    SevkDeposu depo{vt};
    SevkListesi liste;
};

TEST_F(TopEkleyiciTest, ScanOutcomes) {
    const TopEkleyici ekleyici(depo, {25, 50, 75, 100}, true);
    // Two rolls are in the list already, the second one excluded.
    ASSERT_EQ(ekleyici.ekle("Akın Tekstil", false, "10000000001", liste).durum,
              EklemeDurumu::Eklendi);
    ASSERT_EQ(ekleyici.ekle("Akın Tekstil", false, "10000000002", liste).durum,
              EklemeDurumu::Eklendi);
    liste.setDahil(2, false);

    struct Durumu {
        QString musteri;
        bool kontrol;
        QString alan;
        EklemeDurumu durum;
        QString baslik;
        QString metin;
        int ses;
        bool sonOkunan;
    };
    const Durumu durumlar[] = {
        {"  ", false, "20000000001", EklemeDurumu::MusteriSecilmedi, " DIKKAT ! ",
         "Lütfen MÜŞTERI SEÇIMI YAPINIZ..", 1, false},
        {"Akın Tekstil", false, "2000000000", EklemeDurumu::UzunlukHatali, "", "", 0, false},
        {"Akın Tekstil", false, "100000000001", EklemeDurumu::UzunlukHatali, "", "", 0, false},
        {"Akın Tekstil", false, "99999999999", EklemeDurumu::Bulunamadi, "TOP NO HATA",
         "99999999999 BULUNAMADI", 2, true},
        {"Akın Tekstil", false, "30000000001", EklemeDurumu::Bulunamadi, "TOP NO HATA",
         "30000000001 BULUNAMADI", 2, true},
        {"Akın Tekstil", false, "10000000001", EklemeDurumu::Okunmus, "10000000001", "TOP OKUNMUS",
         3, true},
        {"Akın Tekstil", false, "10000000002", EklemeDurumu::Okunmus, "10000000002", "TOP OKUNMUS",
         3, true},
        {"Akın Tekstil", true, "20000000001", EklemeDurumu::MusteriHatali, "MÜŞTERI SEÇIMI HATALI",
         "Başka Firma OLMALI", 2, true},
        // Exact comparison: letter case counts.
        {"başka firma", true, "20000000001", EklemeDurumu::MusteriHatali, "MÜŞTERI SEÇIMI HATALI",
         "Başka Firma OLMALI", 2, true},
    };
    for (const Durumu& d : durumlar) {
        const EklemeSonucu s = ekleyici.ekle(d.musteri, d.kontrol, d.alan, liste);
        EXPECT_EQ(s.durum, d.durum) << d.alan.toStdString();
        EXPECT_EQ(s.baslik, d.baslik) << d.alan.toStdString();
        EXPECT_EQ(s.metin, d.metin) << d.alan.toStdString();
        EXPECT_EQ(s.ses, d.ses) << d.alan.toStdString();
        EXPECT_EQ(s.sonOkunan, d.sonOkunan) << d.alan.toStdString();
    }
    EXPECT_EQ(liste.sonNo(), 2);

    // With the check off another customer's roll is accepted.
    const EklemeSonucu s = ekleyici.ekle(" Akın Tekstil ", false, "20000000001", liste);
    EXPECT_EQ(s.durum, EklemeDurumu::Eklendi);
    EXPECT_EQ(s.ses, 4);
    EXPECT_EQ(s.yer, (SevkListesi::Yer{1, 3}));
}

TEST_F(TopEkleyiciTest, AddedRowCarriesTheRollsTextsAndCoupons) {
    const TopEkleyici ekleyici(depo, {25, 50, 75, 100}, true);
    ASSERT_EQ(ekleyici.ekle("Akın Tekstil", true, "10000000001", liste).durum,
              EklemeDurumu::Eklendi);
    ASSERT_EQ(ekleyici.ekle("Akın Tekstil", true, "10000000002", liste).durum,
              EklemeDurumu::Eklendi);
    const SevkTopu& t = liste.top(1);
    EXPECT_EQ(t.nm, 1);
    EXPECT_TRUE(t.dahil);
    EXPECT_EQ(t.mt, "30.00");
    EXPECT_EQ(t.kg, "7.30");
    EXPECT_EQ(t.kupon, 1);
    EXPECT_EQ(t.desen, "Desen A");
    EXPECT_EQ(t.varyant, "Mavi");
    EXPECT_EQ(liste.top(2).mt, "60.50");
    EXPECT_EQ(liste.top(2).kupon, 2);
}

TEST_F(TopEkleyiciTest, BoundModeTakesTwelveCharacters) {
    const TopEkleyici ekleyici(depo, {1, 2, 3, 4}, false);
    EXPECT_EQ(ekleyici.ekle("Akın Tekstil", false, "10000000001", liste).durum,
              EklemeDurumu::UzunlukHatali);
    const EklemeSonucu s = ekleyici.ekle("Akın Tekstil", false, "100000000001", liste);
    EXPECT_EQ(s.durum, EklemeDurumu::Eklendi);
    EXPECT_EQ(liste.top(1).kupon, 3);
}

TEST_F(TopEkleyiciTest, MetrajThatIsNoNumberFailsAndAddsNothing) {
    StokaEkle(vt, "40000000001", "abc");
    const TopEkleyici ekleyici(depo, {1, 2, 3, 4}, true);
    EXPECT_THROW(ekleyici.ekle("Akın Tekstil", false, "40000000001", liste), VeritabaniHatasi);
    EXPECT_EQ(liste.sonNo(), 0);
}

} // namespace
