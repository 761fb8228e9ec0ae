// The customer ledger on a real SQLite file and on PostgreSQL: balances, money
// format, the amount rule, the store's statements and the PDF layout.
#include "core/customers/caribakiyesi.h"
#include "core/customers/carideposu.h"
#include "core/customers/caripara.h"
#include "core/customers/caripdfyazici.h"
#include "core/db/veritabani.h"
#include "pdfkelimeleri.h"
#include "testortam.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Yukleme = CariBakiyesi::Yukleme;

class CariTest : public ::testing::TestWithParam<Veritabani::Lehce> {
protected:
    void SetUp() override { TestVeritabaniAc(vt, GetParam(), klasor); }

    // A charge as the shipment save writes it.
    void sevkBorcu(int sevkNo, const QString& firma, double tutar) {
        vt.calistir("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi,Aciklama,"
                    "Kulanici) Values(?,?,?,?,?,?,?,?)",
                    {firma, sevkNo, 8, 12.5, tutar, 3,
                     QString::number(sevkNo) + QStringLiteral(" - göre Borç"), "Ali"});
    }
    void odeme(const QString& firma, Odeme::Tur tur, const QString& tutar) {
        Odeme o;
        o.firmaAd = firma;
        o.tur = tur;
        o.tutar = tutar;
        o.aciklama = "nakit";
        o.kullanici = "Veli";
        depo.odemeKaydet(o);
    }
    CariBakiyesi bakiye(const QString& firma, Yukleme y, const QString& onceki = "Başlangıç :") {
        return CariBakiyesi::Hesapla(depo.toplam(firma), y, onceki);
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    CariDeposu depo{vt};
};

TEST_P(CariTest, BalancesFollowChargesAndPayments) {
    const QString firma = QStringLiteral("AYŞE TEKSTİL");
    sevkBorcu(7, firma, 100);
    sevkBorcu(8, "Bora", 30);
    const struct {
        std::function<void()> eylem;
        QString firma;
        Yukleme yukleme;
        QString baslik;
        QString deger;
    } adimlar[] = {
        {[] {}, firma, Yukleme::Secim, "Toplam Borç :", "100"},
        {[&] { odeme(firma, Odeme::Tur::ParaAl, "40"); }, firma, Yukleme::Secim,
         "Toplam Borç :", "60"},
        {[&] { odeme(firma, Odeme::Tur::ParaAl, "60"); }, firma, Yukleme::Secim,
         "Toplam Alınacak Para :", "0"},
        {[] {}, firma, Yukleme::Tam, "Alacaklı :", "0"},
        {[&] { odeme(firma, Odeme::Tur::ParaVer, "25"); }, firma, Yukleme::Secim,
         "Toplam Borç :", "25"},
        {[&] { odeme(firma, Odeme::Tur::ParaAl, "1325.5"); }, firma, Yukleme::Secim,
         "Toplam Alınacak Para :", "-1.300,50"},
        // Every customer: 100 + 30 + 25 charged, 1425.5 paid.
        {[] {}, "", Yukleme::Tam, "Alacaklı :", "-1.270,50"},
        {[] {}, "  ", Yukleme::Secim, "Toplam Alınacak Para :", "-1.270,50"},
        // No entries: "0", the caption stays.
        {[] {}, "Yok", Yukleme::Secim, "Başlangıç :", "0"},
    };
    for (const auto& a : adimlar) {
        a.eylem();
        const CariBakiyesi b = bakiye(a.firma, a.yukleme);
        EXPECT_EQ(b.baslik, a.baslik) << a.firma.toStdString() << " " << a.deger.toStdString();
        EXPECT_EQ(b.deger, a.deger) << a.firma.toStdString() << " " << a.baslik.toStdString();
    }
    EXPECT_FALSE(depo.sil(0)); // no such row: nothing else goes
    EXPECT_EQ(depo.liste("", Yukleme::Tam).size(), 6);
}

TEST_P(CariTest, EmptyLedgerShowsZeroAndKeepsTheCaption) {
    const CariBakiyesi b = bakiye("", Yukleme::Tam, "Toplam Borç :");
    EXPECT_EQ(b.baslik, "Toplam Borç :");
    EXPECT_EQ(b.deger, "0");
}

TEST_P(CariTest, PaymentRowsCarryTheSignConventionsAndDeleteRemovesOneId) {
    sevkBorcu(12, "Bora", 87.5);
    odeme("  Bora ", Odeme::Tur::ParaAl, "40.25");
    odeme("Bora", Odeme::Tur::ParaVer, "-5");
    const QList<CariSatiri> liste = depo.liste("Bora", Yukleme::Secim);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].aciklama, "12 - göre Borç");
    EXPECT_EQ(liste[0].tutarMetni, "87.50");
    EXPECT_EQ(liste[0].aTutarMetni, "0.00"); // a charge has no credit
    EXPECT_EQ(liste[0].gc, "0");
    EXPECT_EQ(liste[1].firmaAd, "Bora"); // the name is stored trimmed
    EXPECT_EQ(liste[1].tutarMetni, "0.00");
    EXPECT_EQ(liste[1].aTutarMetni, "40.25");
    EXPECT_EQ(liste[1].gc, "1");
    EXPECT_EQ(liste[1].kullanici, "Veli");
    EXPECT_FALSE(liste[1].tarihSaat.isEmpty());
    EXPECT_EQ(liste[2].tutarMetni, "-5.00");
    EXPECT_EQ(liste[2].gc, "0");
    // Amounts are stored as numbers, so sums stay right.
    QSqlQuery q = vt.calistir(
        Deyim{.sqlite = "select typeof(ATutar), typeof(Tutar) from MCari where GC=1",
              .sqlServer = {},
              .postgreSql = "select pg_typeof(ATutar)::text, pg_typeof(Tutar)::text, ATutar * 4 "
                            "from MCari where GC=1"});
    ASSERT_TRUE(q.next());
    if (GetParam() == Veritabani::Lehce::SQLite) {
        EXPECT_EQ(q.value(0).toString(), "real");
        EXPECT_EQ(q.value(1).toString(), "integer");
    } else {
        EXPECT_EQ(q.value(0).toString(), "numeric");
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 161.0);
    }

    // A name with a quote is a value, never SQL.
    odeme("O'Brien'); DELETE FROM MCari; --", Odeme::Tur::ParaAl, "1");
    EXPECT_EQ(depo.liste("O'Brien'); DELETE FROM MCari; --", Yukleme::Secim).size(), 1);
    EXPECT_EQ(depo.liste("", Yukleme::Tam).size(), 4);

    EXPECT_TRUE(depo.sil(liste[1].id));
    EXPECT_FALSE(depo.sil(liste[1].id));
    const QList<CariSatiri> kalan = depo.liste("Bora", Yukleme::Tam);
    ASSERT_EQ(kalan.size(), 2);
    EXPECT_EQ(kalan[0].id, liste[0].id);
    EXPECT_EQ(kalan[1].id, liste[2].id);
}

INSTANTIATE_TEST_SUITE_P(, CariTest,
                         ::testing::Values(Veritabani::Lehce::SQLite,
                                           Veritabani::Lehce::PostgreSql),
                         LehceAdi());

TEST(CariPara, MoneyFormat) {
    const struct {
        double tutar;
        const char* beklenen;
    } durumlar[] = {
        {1234.5, "1.234,50"},
        {250.5, "250,5"},
        {1500, "1.500"},
        {-1500, "-1.500"},
        {-250, "-250"},
        {0, "0"},
        {-0.0, "0"},
        {999.99, "999,99"},
        {1234567.25, "1.234.567,25"},
        {-1300.5, "-1.300,50"},
        {0.1 + 0.2, "0,3"},
        {60.000000001, "60"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(kt::CariParaBicimle(d.tutar), d.beklenen) << d.tutar;
}

TEST(CariPara, AmountRule) {
    const struct {
        const char* metin;
        std::optional<QString> beklenen;
    } durumlar[] = {
        {"abc", std::nullopt}, {"12,5,0", std::nullopt}, {"", std::nullopt},
        {"0", std::nullopt},   {"0,00", std::nullopt},   {"1e5", std::nullopt},
        {"   ", std::nullopt}, {"-0", std::nullopt},     {"12.", std::nullopt},
        {",5", std::nullopt},  {"1 000", std::nullopt},  {"+5", std::nullopt},
        {"--5", std::nullopt}, {"0x10", std::nullopt},   {"١٢", std::nullopt},
        {"40", "40"},          {"12,5", "12.5"},         {"12.5", "12.5"},
        {"-25", "-25"},        {" 7,25 ", "7.25"},       {"0,01", "0.01"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(kt::OdemeTutari(QString::fromUtf8(d.metin)), d.beklenen) << d.metin;
}

const PdfKelime* Bul(const QList<PdfKelime>& k, const QString& metin, int sayfa) {
    for (const PdfKelime& w : k)
        if (w.metin == metin && w.sayfa == sayfa)
            return &w;
    return nullptr;
}

TEST(CariPdf, LayoutPagesAndRowPositions) {
    TestProgramKlasoru klasor;
    QList<CariSatiri> satirlar;
    for (int i = 1; i <= 130; ++i) {
        CariSatiri r;
        r.firmaAd = QStringLiteral("F%1").arg(i);
        r.sevkNo = QString::number(1000 + i);
        r.aciklama = QStringLiteral("A%1").arg(i);
        r.tutarMetni = QStringLiteral("%1.00").arg(i);
        r.aTutarMetni = QStringLiteral("0.00");
        r.tarihSaat = QStringLiteral("05.03.2024");
        satirlar.append(r);
    }
    const QString dosya = klasor.dosya("cari.pdf");
    CariPdfYazici yazici;
    ASSERT_TRUE(yazici.yaz(dosya,
                           {QStringLiteral("AYŞE CARI RAPORU"), QStringLiteral("1.234,50"),
                            QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0))},
                           satirlar))
        << yazici.hata().toStdString();
    const QList<PdfKelime> k = PdfKelimeleri(dosya);
    ASSERT_FALSE(k.isEmpty()) << "pdftotext gave no words";

    auto yerinde = [&](const QString& metin, int sayfa, double x, double y) {
        EXPECT_TRUE(KelimeYerinde(k, metin, sayfa, x, y));
    };
    yerinde("AYŞE", 1, 200, 20);
    EXPECT_EQ(Bul(k, "AYŞE", 2), nullptr); // the title is on the first page only
    for (int sayfa = 1; sayfa <= 3; ++sayfa) {
        yerinde("SAYFA", sayfa, 50, 60);
        yerinde(QString::number(sayfa), sayfa, -1, 60);
    }
    EXPECT_EQ(Bul(k, "SAYFA", 4), nullptr);
    yerinde("05.03.2024", 1, 480, 60);
    yerinde("Toplam", 2, 50, 72);
    yerinde("1.234,50", 3, -1, 72);
    const struct {
        const char* metin;
        double x;
    } basliklar[] = {{"Sıra", 30},  {"Firma", 80},   {"Sevk", 170}, {"Açıklama", 250},
                     {"Borç", 360}, {"Ödenen", 440}, {"Tarih", 500}};
    for (const auto& b : basliklar)
        yerinde(QString::fromUtf8(b.metin), 2, b.x, 88);

    // 59 rows a page, 12 points apart from y 108: rows 1, 59 | 60, 118 | 119, 130.
    const struct {
        int sira;
        int sayfa;
        double y;
    } satirYerleri[] = {{1, 1, 108},   {59, 1, 804},  {60, 2, 108},
                        {118, 2, 804}, {119, 3, 108}, {130, 3, 240}};
    for (const auto& s : satirYerleri) {
        yerinde(QString::number(s.sira), s.sayfa, 30, s.y);
        yerinde(QStringLiteral("F%1").arg(s.sira), s.sayfa, 80, s.y);
        yerinde(QString::number(1000 + s.sira), s.sayfa, 170, s.y);
        yerinde(QStringLiteral("A%1").arg(s.sira), s.sayfa, 250, s.y);
        yerinde(QStringLiteral("%1.00").arg(s.sira), s.sayfa, 360, s.y);
        yerinde("0.00", s.sayfa, 440, s.y);
        yerinde("05.03.2024", s.sayfa, 500, s.y);
    }
    EXPECT_EQ(Bul(k, "F60", 1), nullptr);
}

} // namespace
