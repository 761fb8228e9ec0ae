// The packing lists: laying out the rolls, grouping by pattern, and where the
// texts land on the drawn pages (read back from a PDF with pdftotext -bbox).
#include "core/shipment/desengruplari.h"
#include "core/shipment/desenlicekilistesi.h"
#include "core/shipment/standartceki.h"
#include "core/shipment/standartcekilistesi.h"
#include "pdfkelimeleri.h"
#include "testortam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

constexpr double Pt = 72.0 / 25.4;

// The standard list's geometry in millimetres from the sheet's top left.
constexpr double SolKenar = 12.7;
constexpr double IlkSatir = 10 + 34.7 + 9.3;
constexpr double Satir = 5.3;

QList<CekiTopu> Toplar(int n) {
    QList<CekiTopu> l;
    for (int i = 1; i <= n; ++i)
        l.append({QStringLiteral("%1.50").arg(i), QString::number(i % 7 + 1),
                  QStringLiteral("D%1").arg(i), QStringLiteral("V%1").arg(i),
                  QStringLiteral("%1.25").arg(i)});
    return l;
}

StandartCekiListesi Rapor(const QList<CekiTopu>& toplar) {
    StandartCekiListesi r;
    r.sevkNo = QStringLiteral("4711");
    r.musteri = QStringLiteral("ÇİĞDEM ŞÜKRÜ TEKSTİL");
    r.adres = QStringLiteral("Organize Sanayi Bölgesi 3. Cadde No:5 Uşak");
    r.saat = QStringLiteral("14:05:09");
    r.tarih = QStringLiteral("13.12.2026");
    r.metre = QStringLiteral("1234.50 Mt.");
    r.agirlik = QStringLiteral("321.00 Kg.");
    r.gonderen = QStringLiteral("VOSKAR");
    r.kupon = QStringLiteral("77");
    r.topSayisi = QString::number(toplar.size());
    EXPECT_TRUE(StandartCeki::doldur(toplar, r));
    return r;
}

struct Cizilmis {
    QList<PdfKelime> kelimeler;
    int sayfalar = 0;
};

Cizilmis Ciz(const SayfaliRapor& rapor, const QString& dosya) {
    {
        QPdfWriter pdf(dosya);
        EXPECT_TRUE(rapor.ciz(pdf));
    }
    // KT_PDF_SAKLA names a folder that keeps the drawn pages for a look.
    if (const QString sakla = qEnvironmentVariable("KT_PDF_SAKLA"); !sakla.isEmpty())
        QFile::copy(dosya, QDir(sakla).filePath(QFileInfo(dosya).fileName()));
    Cizilmis c;
    c.kelimeler = PdfKelimeleri(dosya, &c.sayfalar);
    EXPECT_FALSE(c.kelimeler.isEmpty()) << "pdftotext gave no words";
    return c;
}

QList<PdfKelime> Bul(const Cizilmis& c, const QString& metin, int sayfa = 0) {
    QList<PdfKelime> l;
    for (const PdfKelime& k : c.kelimeler)
        if (k.metin == metin && (sayfa == 0 || k.sayfa == sayfa))
            l.append(k);
    return l;
}

// Where a word of the standard list sits: detail line (1..44, 0 above the
// lines), half (0 left, 1 right) and column (0 No .. 5 Kg.).
struct Yer {
    int satir;
    int yari;
    int sutun;
    bool operator==(const Yer&) const = default;
};

Yer YerBul(const PdfKelime& k) {
    const double x = k.x / Pt - SolKenar;
    const double orta = (k.y + k.y2) / 2 / Pt;
    const int satir = orta < IlkSatir ? 0 : int((orta - IlkSatir) / Satir) + 1;
    const int yari = x >= 95 ? 1 : 0;
    const double ic = x - 95 * yari;
    static const double sinirlar[] = {8, 23, 34, 63, 84, 95};
    int sutun = 0;
    while (sutun < 5 && ic >= sinirlar[sutun])
        ++sutun;
    return {satir, yari, sutun};
}

// The single word of that text on the page, and where it is.
std::optional<Yer> Tek(const Cizilmis& c, const QString& metin, int sayfa) {
    const QList<PdfKelime> l = Bul(c, metin, sayfa);
    if (l.size() != 1)
        return std::nullopt;
    return YerBul(l.front());
}

// Numbers of the detail lines: every page shows both halves' numbers in full.
void NumaralarTam(const Cizilmis& c, int sayfa) {
    for (int j = 1; j <= 44; ++j)
        for (int yari = 0; yari < 2; ++yari) {
            const int no = (sayfa - 1) * 88 + yari * 44 + j;
            bool var = false;
            for (const PdfKelime& k : Bul(c, QString::number(no), sayfa))
                var = var || YerBul(k) == Yer{j, yari, 0};
            EXPECT_TRUE(var) << "number " << no << " on page " << sayfa;
        }
}

} // namespace

TEST(StandartCeki, LineCountsAndTheRollLimit) {
    struct Durum {
        int toplar;
        int satirlar;
    };
    for (const Durum& d : {Durum{0, 44},
                           {10, 44},
                           {88, 44},
                           {89, 88},
                           {176, 88},
                           {177, 132},
                           {264, 132},
                           {265, 176},
                           {352, 176},
                           {353, 220},
                           {440, 220}})
        EXPECT_EQ(StandartCeki::satirSayisi(d.toplar), d.satirlar) << d.toplar;

    StandartCekiListesi r;
    r.satirSayisi = 44;
    EXPECT_FALSE(StandartCeki::doldur(Toplar(441), r));
    EXPECT_TRUE(r.yarilar[0].no.isEmpty()) << "a refused list changes nothing";
    ASSERT_TRUE(StandartCeki::doldur(Toplar(440), r));
    EXPECT_EQ(r.satirSayisi, 220);
    EXPECT_EQ(r.yarilar[1].desen.back(), QStringLiteral("D440"));
}

TEST(StandartCeki, BlankRollsAndZeroWeightsPrintBlank) {
    QList<CekiTopu> toplar = Toplar(3);
    toplar[0].kg = QStringLiteral("0.00");
    toplar[1].metre = QStringLiteral("  "); // an emptied slot keeps its number
    toplar[2].desen = QString(200, u'Ş');
    StandartCekiListesi r;
    ASSERT_TRUE(StandartCeki::doldur(toplar, r));
    const StandartCekiListesi::Yarim& sol = r.yarilar[0];
    EXPECT_EQ(sol.kg[0], QStringLiteral(" "));
    EXPECT_EQ(sol.metre[0], QStringLiteral("1.50"));
    EXPECT_EQ(sol.no[1], QStringLiteral("2"));
    for (const QStringList* l : {&sol.metre, &sol.kupon, &sol.desen, &sol.varyant, &sol.kg})
        EXPECT_EQ((*l)[1], QStringLiteral(" "));
    EXPECT_EQ(sol.desen[2].size(), StandartCeki::EnCokMetin);
    EXPECT_EQ(sol.desen[3], QStringLiteral(" "));
    EXPECT_EQ(r.yarilar[1].no[0], QStringLiteral("45"));
}

// Both screens hand the header over here: one weight rule for both.
TEST(StandartCeki, HeaderTextsCarryTheirUnitsAndNoWeightWhenNoneWasWeighed) {
    const struct {
        double kg;
        const char* agirlik;
    } durumlar[] = {{0, ""}, {3.25, "3.25 Kg."}, {321, "321.00 Kg."}, {0.004, "0.00 Kg."}};
    for (const auto& d : durumlar) {
        StandartCekiListesi r;
        StandartCeki::basligiDoldur({.sevkNo = "12",
                                     .musteri = "AYŞE",
                                     .adres = "İzmir",
                                     .metre = "59.75",
                                     .kg = d.kg,
                                     .kupon = "3",
                                     .topSayisi = "4",
                                     .gonderen = "VOSKAR",
                                     .zaman = QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))},
                                    r);
        EXPECT_EQ(r.agirlik, d.agirlik) << d.kg;
        EXPECT_EQ(r.metre, "59.75 Mt.");
        EXPECT_EQ(r.tarih, "14.12.2026");
        EXPECT_EQ(r.saat, "09:05:07");
        EXPECT_EQ(QStringList({r.sevkNo, r.musteri, r.adres, r.kupon, r.topSayisi, r.gonderen}),
                  QStringList({"12", "AYŞE", "İzmir", "3", "4", "VOSKAR"}));
    }
}

TEST(StandartCekiPdf, EightyEightRollsFillOnePage) {
    TestProgramKlasoru klasor;
    const Cizilmis c = Ciz(Rapor(Toplar(88)), klasor.dosya("88.pdf"));
    EXPECT_EQ(c.sayfalar, 1);
    NumaralarTam(c, 1);
    EXPECT_EQ(Tek(c, "D1", 1), (Yer{1, 0, 3}));
    EXPECT_EQ(Tek(c, "D44", 1), (Yer{44, 0, 3}));
    EXPECT_EQ(Tek(c, "D45", 1), (Yer{1, 1, 3}));
    EXPECT_EQ(Tek(c, "D88", 1), (Yer{44, 1, 3}));
    EXPECT_EQ(Tek(c, "88.50", 1), (Yer{44, 1, 1}));
    EXPECT_EQ(Tek(c, "V45", 1), (Yer{1, 1, 4}));
    EXPECT_EQ(Tek(c, "45.25", 1), (Yer{1, 1, 5}));
}

TEST(StandartCekiPdf, EightyNineRollsTakeTwoPagesNumberedOn) {
    TestProgramKlasoru klasor;
    const Cizilmis c = Ciz(Rapor(Toplar(89)), klasor.dosya("89.pdf"));
    ASSERT_EQ(c.sayfalar, 2);
    NumaralarTam(c, 1);
    NumaralarTam(c, 2);
    EXPECT_EQ(Tek(c, "D88", 1), (Yer{44, 1, 3}));
    EXPECT_EQ(Tek(c, "D89", 2), (Yer{1, 0, 3}));
    EXPECT_EQ(Tek(c, "V89", 2), (Yer{1, 0, 4}));
    // From 90 on the lines carry their numbers only.
    for (const PdfKelime& k : c.kelimeler)
        if (k.sayfa == 2) {
            const Yer y = YerBul(k);
            EXPECT_TRUE(y.satir == 0 || y.sutun == 0 || (y.satir == 1 && y.yari == 0))
                << k.metin.toStdString() << " on line " << y.satir;
        }
    // The header on each page with its own page number.
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(Bul(c, "4711", s).size(), 1) << s;
        EXPECT_EQ(Bul(c, "SEVKİYAT", s).size(), 1) << s;
    }
    const QList<PdfKelime> no = Bul(c, "NO", 2);
    ASSERT_FALSE(no.isEmpty());
    bool sayfaNo = false;
    for (const PdfKelime& k : Bul(c, "2", 2))
        sayfaNo = sayfaNo || YerBul(k).satir == 0;
    EXPECT_TRUE(sayfaNo) << "page 2 shows its number in the header";
}

TEST(StandartCekiPdf, TenRollsPrintAFullPageAndTheHeader) {
    TestProgramKlasoru klasor;
    QList<CekiTopu> toplar = Toplar(10);
    toplar[4].kg = QStringLiteral("0.00");
    const Cizilmis c = Ciz(Rapor(toplar), klasor.dosya("10.pdf"));
    EXPECT_EQ(c.sayfalar, 1);
    NumaralarTam(c, 1);
    EXPECT_EQ(Tek(c, "D10", 1), (Yer{10, 0, 3}));
    EXPECT_TRUE(Bul(c, "D11").isEmpty());
    EXPECT_EQ(Tek(c, "4.25", 1), (Yer{4, 0, 5}));
    EXPECT_TRUE(Bul(c, "0.00").isEmpty()) << "a zero weight prints blank";
    EXPECT_TRUE(Bul(c, "5.25").isEmpty());
    for (const char* metin :
         {"ÇİĞDEM", "ŞÜKRÜ", "TEKSTİL", "Uşak", "13.12.2026", "14:05:09", "1234.50", "321.00",
          "VOSKAR", "77", "Gönderen", "Ağırlık", "Adresı", "LİSTESİ", "METRAJ", "VARYANT", "Kg."}) {
        const QList<PdfKelime> l = Bul(c, QString::fromUtf8(metin), 1);
        ASSERT_FALSE(l.isEmpty()) << metin;
        EXPECT_EQ(YerBul(l.front()).satir, 0) << metin << " belongs to the header";
    }
}

TEST(DesenGruplari, PageEstimates) {
    struct Durum {
        int adet;
        int panel;
        const char* tahmin;
    };
    for (const Durum& d : {Durum{0, 0, "Yok"},
                           {1, 0, " 1 Sayfa "},
                           {46, 1, " 1 Sayfa "},
                           {47, 1, " 2 Sayfa "},
                           {92, 2, " 2 Sayfa "},
                           {93, 2, " 3 Sayfa "},
                           {230, 4, " 5 Sayfa "},
                           {231, 0, " Çok Satfa "},
                           {231, 2, " Çok Satfa "},
                           {231, 3, " Çok Sayfa "},
                           {400, 4, " Çok Sayfa "}})
        EXPECT_EQ(DesenGruplari::sayfaTahmini(d.adet, d.panel), QString::fromUtf8(d.tahmin))
            << d.adet << " in panel " << d.panel;
}

namespace {

// Seven patterns P1..P7 with 1..7 rolls of 10 m and 2 coupons each,
// interleaved so that first appearance decides the order.
QList<DesenTopu> YediDesen() {
    QList<DesenTopu> l;
    for (int tur = 0; tur < 7; ++tur)
        for (int p = 1; p <= 7; ++p)
            if (tur < p)
                l.append({QStringLiteral("10,00"), 2, QStringLiteral("P%1").arg(p),
                          QStringLiteral(" V%1 ").arg(tur),
                          QStringLiteral("B%1%2").arg(p).arg(tur)});
    return l;
}

const DesenGruplari::Bilgi Bilgi{QStringLiteral("ÖZGÜR"), QStringLiteral("12"),
                                 QStringLiteral("13.12.2026"), QStringLiteral("RENK")};

} // namespace

TEST(DesenGruplari, SevenPatternsPrintInARunOfFiveAndARunOfTwo) {
    DesenGruplari g(DesenGruplari::Kaynak::Sevkiyat, YediDesen());
    g.grupla();
    struct Beklenen {
        QStringList basliklar;
        QList<int> toplar;
        QString topSayisi, metre;
        int satirlar;
    };
    const std::array<Beklenen, 2> turlar{{
        {{"P1", "P2", "P3", "P4", "P5"}, {1, 2, 3, 4, 5}, " 15", " 150.00 Mt.", 5},
        {{"P6", "P7", "", "", ""}, {6, 7, 0, 0, 0}, " 13", " 130.00 Mt.", 7},
    }};
    for (size_t t = 0; t < turlar.size(); ++t) {
        SCOPED_TRACE(t + 1);
        const Beklenen& b = turlar[t];
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(g.baslik(k), b.basliklar[k]);
            EXPECT_EQ(g.topSayisi(k), b.toplar[k]);
            EXPECT_EQ(g.kupon(k), 2 * b.toplar[k]);
        }
        DesenliCekiListesi r;
        g.raporuDoldur(Bilgi, r);
        EXPECT_EQ(r.topSayisi, b.topSayisi);
        EXPECT_EQ(r.metre, b.metre);
        EXPECT_EQ(r.satirSayisi, b.satirlar);
        EXPECT_EQ(r.musteri, QStringLiteral("  ÖZGÜR"));
        EXPECT_EQ(r.bloklar[1].metreToplami, t == 0 ? "20.00" : "70.00");
        EXPECT_EQ(r.bloklar[0].varyant[0], "V0") << "variants are trimmed";
        EXPECT_EQ(r.bloklar[0].no[1], t == 0 ? " " : "2");
        if (t == 0) {
            EXPECT_TRUE(g.desenlerKaldi());
            EXPECT_EQ(g.panel(5), QStringLiteral("DIŞINDA KALAN TOP [13]"));
            EXPECT_EQ(g.disOgeleri().front(), QStringLiteral("10,00=> P6 =>B60"));
            EXPECT_EQ(g.ogeler(0), QStringList{QStringLiteral("10,00 <==>  V0 ")});
            g.sonrakiBes();
        }
    }
    EXPECT_FALSE(g.desenlerKaldi());
    EXPECT_EQ(g.panel(0), QStringLiteral("6  [ 1 Sayfa ]"));
    EXPECT_EQ(g.panel(2), QStringLiteral("0  [Yok]"));
    EXPECT_EQ(g.panel(5), QStringLiteral("DIŞINDA KALAN TOP [0]"));
}

TEST(DesenGruplari, ClearAndBringInFromTheDetailScreen) {
    DesenGruplari g(DesenGruplari::Kaynak::Detay, YediDesen());
    g.grupla();
    EXPECT_EQ(g.disOgeleri().front(), QStringLiteral("10,00=> B60 =>P6"));
    EXPECT_FALSE(g.aktar(0)) << "every block is taken";
    g.temizle(1);
    EXPECT_EQ(g.baslik(1), QString());
    EXPECT_EQ(g.kupon(1), 0);
    EXPECT_EQ(g.panel(1), QStringLiteral("2  [ 1 Sayfa ]")) << "the panel keeps its text";

    const int p7 = int(g.disOgeleri().indexOf(QStringLiteral("10,00=> B76 =>P7")));
    ASSERT_GE(p7, 0);
    ASSERT_TRUE(g.aktar(p7));
    EXPECT_EQ(g.baslik(1), QStringLiteral("P7"));
    EXPECT_EQ(g.topSayisi(1), 7);
    EXPECT_EQ(g.kupon(1), 14);
    EXPECT_EQ(g.panel(1), QStringLiteral("7  [ 1 Sayfa ]"));
    EXPECT_EQ(g.disOgeleri().size(), 6);
    EXPECT_EQ(g.panel(5), QStringLiteral("DIŞINDA KALAN TOP [6]"));
    EXPECT_FALSE(g.aktar(99));

    // The next run prints P6 only: P7 went with this one, the cleared P2 with nobody.
    ASSERT_TRUE(g.desenlerKaldi());
    g.sonrakiBes();
    EXPECT_EQ(g.baslik(0), QStringLiteral("P6"));
    EXPECT_EQ(g.baslik(1), QString());
    EXPECT_FALSE(g.desenlerKaldi());
}

TEST(DesenGruplari, AnEmptyPatternIsAPatternToo) {
    QList<DesenTopu> l{{"5", 1, "", "a", "b1"}, {"6", 1, "X", "a", "b2"}, {"7", 1, "", "a", "b3"}};
    DesenGruplari g(DesenGruplari::Kaynak::Sevkiyat, l);
    g.grupla();
    EXPECT_EQ(g.topSayisi(0), 2);
    EXPECT_EQ(g.baslik(1), QStringLiteral("X"));
    EXPECT_EQ(g.topSayisi(1), 1);

    // Bringing a pattern in never pushes out the blank pattern's rolls.
    for (const char* d : {"P1", "P2", "P3", "P4"})
        l.append({"9", 1, d, "a", "b"});
    DesenGruplari h(DesenGruplari::Kaynak::Detay, l);
    h.grupla();
    ASSERT_EQ(h.disOgeleri().size(), 1);
    EXPECT_FALSE(h.aktar(0));
    EXPECT_EQ(h.topSayisi(0), 2);
}

TEST(DesenCekiPdf, BlocksTitleAndSignaturesLandOnTheirPages) {
    TestProgramKlasoru klasor;
    QList<DesenTopu> l;
    for (int i = 1; i <= 50; ++i)
        l.append({QStringLiteral("%1.00").arg(100 + i), 1, QStringLiteral("DSN-A"),
                  QStringLiteral("VA%1").arg(i), QString()});
    for (int i = 1; i <= 3; ++i)
        l.append({QStringLiteral("%1.00").arg(200 + i), 1, QStringLiteral("DSN-B"),
                  QStringLiteral("VB%1").arg(i), QString()});
    DesenGruplari g(DesenGruplari::Kaynak::Sevkiyat, l);
    g.grupla();
    DesenliCekiListesi r;
    g.raporuDoldur(Bilgi, r);
    ASSERT_EQ(r.satirSayisi, 50);
    const int ilk = DesenliCekiListesi::ilkSayfaSatiri();
    ASSERT_LT(ilk, 50);
    const Cizilmis c = Ciz(r, klasor.dosya("desen.pdf"));
    ASSERT_EQ(c.sayfalar, r.sayfaSayisi());
    EXPECT_EQ(c.sayfalar, 2);
    const double blok = 38 * Pt;
    auto blokta = [&](const char* metin, int sayfa, int beklenen) {
        const QList<PdfKelime> k = Bul(c, QString::fromUtf8(metin), sayfa);
        ASSERT_EQ(k.size(), 1) << metin << " on page " << sayfa;
        EXPECT_EQ(int((k.front().x - SolKenar * Pt) / blok), beklenen) << metin;
    };
    blokta("DSN-A", 1, 0);
    blokta("DSN-B", 1, 1);
    blokta("DSN-A", 2, 0);
    blokta("VA1", 1, 0);
    blokta("VB3", 1, 1);
    blokta("203.00", 1, 1);
    blokta("VA50", 2, 0);
    EXPECT_EQ(Bul(c, "RENK", 1).size(), 5) << "every block has the variant title";
    blokta(QStringLiteral("VA%1").arg(ilk + 1).toUtf8().constData(), 2, 0);
    EXPECT_TRUE(Bul(c, "VA50", 1).isEmpty());
    // Title on the first page only, signatures after the last line.
    EXPECT_EQ(Bul(c, "ÖZGÜR", 1).size(), 1);
    EXPECT_TRUE(Bul(c, "ÖZGÜR", 2).isEmpty());
    EXPECT_EQ(Bul(c, "İmza", 2).size(), 2);
    EXPECT_TRUE(Bul(c, "İmza", 1).isEmpty());
    EXPECT_EQ(Bul(c, "6275.00", 2).size(), 1) << "block A's metre total";
    const PdfKelime son = Bul(c, "VA50", 2).front();
    EXPECT_GT(Bul(c, "Teslim", 2).front().y, son.y2);
}
