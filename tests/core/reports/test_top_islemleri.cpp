// Taking a shipped roll back into stock and finding any roll, in every dialect.
#include "core/customers/carideposu.h"
#include "core/reports/topsorgusu.h"
#include "core/shipment/sevkdeposu.h"
#include "core/station/istasyondeposu.h"
#include "core/station/uretimgunlugu.h"
#include "core/stock/aktarimsatiri.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/topiadesi.h"
#include "sevkraporortami.h"

#include <QDir>
#include <QSqlRecord>

namespace {

class TopIadesiTest : public SevkRaporOrtami {
protected:
    // Shipment 7 of "AYŞE": two rolls, debited at 10 per coupon.
    void SetUp() override {
        SevkRaporOrtami::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sevk(7, "AYŞE", QDate::currentDate(), 30, 3.5, 2, 3);
        top(7, 1, "10328170632", 10, 1, "D1", "V1", 1.5);
        top(7, 2, "20328170633", 20, 2, "D2", "V2", 2.0);
        cari(7, "AYŞE", 30);
    }

    double bakiye() {
        const auto t = CariDeposu(vt).toplam(QStringLiteral("AYŞE"));
        return t ? t->borc - t->odenen : 0;
    }

    // Every row of the four tables the return writes, for a before/after comparison.
    QStringList tablolar() {
        QStringList satirlar;
        for (const char* tablo : {"Sevk", "DetaySevk", "Stok", "MCari"}) {
            QSqlQuery q = vt.calistir(QStringLiteral("select * from %1 order by Id").arg(tablo));
            while (q.next()) {
                QStringList s{tablo};
                for (int i = 0; i < q.record().count(); ++i)
                    s << q.value(i).toString();
                satirlar << s.join(u'|');
            }
        }
        return satirlar;
    }
};

using TopIadesiLehce = SevkRaporLehce<TopIadesiTest>;

TEST_P(TopIadesiLehce, TheRollGoesBackAndTheShipmentAndLedgerFollow) {
    const double once = bakiye();
    const TopIadeSonucu s = TopIadesi(vt).stogaGeriAl(
        QStringLiteral(" 7 "), QStringLiteral("20328170633"), QStringLiteral("Ali"), true);
    EXPECT_TRUE(s.cariYazildi);
    EXPECT_DOUBLE_EQ(s.alacak, 20.0);
    EXPECT_DOUBLE_EQ(bakiye(), once - 20.0);

    QSqlQuery h = vt.calistir("select TopSayi,Metraj,Kg,Kupon from Sevk where SevkNo=7");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(h.value(1).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(h.value(2).toDouble(), 1.5);
    EXPECT_EQ(h.value(3).toInt(), 1);
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=7"), 1);

    QSqlQuery k = vt.calistir("select Metraj,Kg,Data1,Data2,Musteri,MakNo,A1 from Stok "
                              "where Barkod='20328170633'");
    ASSERT_TRUE(k.next());
    EXPECT_DOUBLE_EQ(k.value(0).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(k.value(1).toDouble(), 2.0);
    EXPECT_EQ(k.value(2).toString(), "D2");
    EXPECT_EQ(k.value(3).toString(), "V2");
    EXPECT_EQ(k.value(4).toString(), "AYŞE");
    EXPECT_EQ(k.value(5).toInt(), 2);
    EXPECT_EQ(k.value(6).toInt(), 0);

    QSqlQuery c = vt.calistir("select ATutar,Tutar,GC,Kupon,Aciklama from MCari "
                              "where SevkNo=7 order by Id desc");
    ASSERT_TRUE(c.next());
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 0.0);
    EXPECT_EQ(c.value(2).toInt(), 1);
    EXPECT_EQ(c.value(3).toInt(), 2);
    EXPECT_TRUE(c.value(4).toString().contains("20328170633"));

    // The shipment screen finds it in stock again, as it would any roll.
    const auto bulunan = SevkDeposu(vt).topBul(QStringLiteral("20328170633"));
    ASSERT_TRUE(bulunan.has_value());
    EXPECT_DOUBLE_EQ(bulunan->metraj, 20.0);
    EXPECT_EQ(bulunan->desen, "D2");
}

// What the shipment line does not keep comes back from the production log:
// the roll is whole again, as the station recorded it.
TEST_P(TopIadesiLehce, ALoggedRollComesBackWhole) {
    StokKaydi k;
    k.metre = "20.00";
    k.topNo = "35";
    k.musteri = "Ali Tekstil";
    k.barkod = "20328170633";
    k.desenKod = "D-12";
    k.alanlar = {"D2", "V2", "Koyu", "A4", "A5", "A6"};
    k.makinaNo = 4;
    k.kg = "2.00";
    k.kim = "Ayşe";
    k.tarih = QDate(2024, 3, 28);
    k.saat = QTime(17, 6, 33);
    StokKaydi silinen = k; // an earlier roll under the barcode, deleted at the station
    silinen.topNo = "9";
    silinen.makinaNo = 7;
    UretimGunlugu(vt).yaz(silinen, false);
    vt.calistir("update Uretim set Silindi=1");
    UretimGunlugu(vt).yaz(k, false);

    TopIadesi(vt).stogaGeriAl("7", "20328170633", "Ali", false);
    QSqlQuery q = vt.calistir("select Metraj,Kg,Musteri,TopNo,MakNo,Islem,Data1,Data2,Data3,"
                              "Data4,Data5,Data6,Kim,Tarih,Saat,A1 from Stok where "
                              "Barkod='20328170633'");
    ASSERT_TRUE(q.next());
    QStringList satir;
    for (int i = 0; i < 16; ++i)
        satir << q.value(i).toString();
    EXPECT_EQ(satir, (QStringList{"20", "2", "AYŞE", "35", "4", "D-12", "D2", "V2", "Koyu", "A4",
                                  "A5", "A6", "Ayşe", "2024-03-28", "17:06:33", "0"}));
    EXPECT_FALSE(q.next());
    // A label printed again from it is the first label.
    const std::optional<StokKaydi> stokta =
        IstasyonDeposu(vt).topOku(sayi("select Id from Stok where Barkod='20328170633'"));
    ASSERT_TRUE(stokta);
    EXPECT_EQ(stokta->tarih, k.tarih);
    EXPECT_EQ(stokta->saat, k.saat);
    EXPECT_EQ(stokta->alanlar, k.alanlar);
}

TEST_F(TopIadesiTest, AFailureAfterTheStockInsertChangesNothing) {
    const QStringList once = tablolar();
    vt.calistir("CREATE TRIGGER dur BEFORE DELETE ON DetaySevk BEGIN SELECT RAISE(ABORT,'x'); END");
    EXPECT_THROW(TopIadesi(vt).stogaGeriAl("7", "10328170632", "Ali", true), VeritabaniHatasi);
    EXPECT_EQ(tablolar(), once);
}

TEST_P(TopIadesiLehce, RefusalsChangeNothing) {
    stok("10328170632"); // already back in stock by another way
    const QStringList once = tablolar();
    const struct {
        const char* sevkNo;
        const char* barkod;
        const char* metin;
    } durumlar[] = {
        {"7", "99999999999", "sevkte yok"},
        {"8", "10328170632", "sevkte yok"},
        {"7", "10328170632", "zaten stokta"},
    };
    for (const auto& d : durumlar) {
        try {
            TopIadesi(vt).stogaGeriAl(d.sevkNo, d.barkod, "Ali", true);
            ADD_FAILURE() << d.barkod << " was taken back";
        } catch (const TopIadesi::Ret& r) {
            EXPECT_TRUE(r.metin.contains(QString::fromUtf8(d.metin))) << r.metin.toStdString();
        }
    }
    EXPECT_EQ(tablolar(), once);
}

TEST(TopIadesiMakina, TheMachineNumberOfAUniqueBarcode) {
    const struct {
        const char* barkod;
        int makina;
    } durumlar[] = {
        {"10328170632", 1}, {"120328170632", 12}, {"0328170632", 0}, {"4711A0000035", 0}, {"", 0}};
    for (const auto& d : durumlar)
        EXPECT_EQ(TopIadesi::MakinaNo(d.barkod), d.makina) << d.barkod;
}

INSTANTIATE_TEST_SUITE_P(, TopIadesiLehce, TumLehceler(), LehceAdi());

using TopSorgusuLehce = SevkRaporLehce<>;

TEST_P(TopSorgusuLehce, StockShippedSeveralAndUnknown) {
    vt.calistir("INSERT INTO Stok (Barkod,TopNo,Metraj,MakNo,Musteri,Tarih,Saat) "
                "VALUES ('S1',35,12.3,2,'X','2026-12-14','10:11:12')");
    sevk(41, "BORA", QDate(2026, 12, 1));
    top(41, 1, "G1", 40, 3, "D", "V");
    // A bound-mode barcode printed on two rolls: one shipped, one in stock.
    top(41, 2, "S1", 10, 1, "D", "V");
    TopSorgusu sorgu(vt, klasor.dosya("Data/Stok.xml"));

    const QList<TopYeri> stokta = sorgu.sorgula("G1 ");
    ASSERT_EQ(stokta.size(), 1);
    EXPECT_EQ(stokta[0].tur, TopYeri::Tur::Sevkte);
    EXPECT_EQ(TopSorgusu::Cevap("G1", stokta),
              "Top 41 nolu sevkle gitti: BORA, 01.12.2026, 3 kupon.");

    const QList<TopYeri> iki = sorgu.sorgula("S1");
    ASSERT_EQ(iki.size(), 2);
    EXPECT_EQ(iki[0].tur, TopYeri::Tur::Stokta);
    EXPECT_EQ(TopSorgusu::Cevap("S1", {iki[0]}),
              "Top stokta: makina 2, top no 35, 12.30 m, 14.12.2026 10:11:12.");
    EXPECT_EQ(iki[1].sevkNo, "41");
    EXPECT_EQ(TopSorgusu::Cevap("S1", iki), "S1 barkodu 2 topta var.");

    EXPECT_TRUE(sorgu.sorgula("YOK").isEmpty());
    EXPECT_TRUE(TopSorgusu::Cevap("YOK", {}).contains("bilinmiyor"));
}

INSTANTIATE_TEST_SUITE_P(, TopSorgusuLehce, TumLehceler(), LehceAdi());

using TopSorgusuTest = SevkRaporOrtami;

TEST_F(TopSorgusuTest, ARollSentOutIsFoundInItsKeptFile) {
    ASSERT_TRUE(QDir().mkpath(klasor.dosya("Data")));
    AktarimSatiri a;
    a.barkod = "T1";
    a.metraj = "25.40";
    a.makNo = "1";
    a.topNo = "7";
    a.tarih = "01.12.2026";
    a.saat = "09:00:00";
    AktarimSatiri b = a;
    b.barkod = "T2";
    StokAktarimDosyasi::yaz(klasor.dosya("Data/Stok_20261201_090000_1.xml"), {b});
    StokAktarimDosyasi::yaz(klasor.dosya("Data/Stok_20261202_090000_2.xml"), {b, a});
    // The file the receiving side reads is not a kept one.
    StokAktarimDosyasi::yaz(klasor.dosya("Data/Stok.xml"), {a});

    const QList<TopYeri> yerler = TopSorgusu(vt, klasor.dosya("Data/Stok.xml")).sorgula("T1");
    ASSERT_EQ(yerler.size(), 1);
    EXPECT_EQ(yerler[0].tur, TopYeri::Tur::Aktarildi);
    EXPECT_EQ(yerler[0].dosya, "Stok_20261202_090000_2.xml");
    EXPECT_EQ(yerler[0].metraj, "25.40");
    EXPECT_TRUE(TopSorgusu::Cevap("T1", yerler)
                    .startsWith("Top aktarım dosyasıyla gönderildi: "
                                "Stok_20261202_090000_2.xml"));
}

} // namespace
