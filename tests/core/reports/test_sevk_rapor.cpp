// The shipment reports' core on a real database: the list and detail
// statements, deleting, the detail rules, the exported files and the PDF.
#include "core/export/xlsyazici.h"
#include "core/reports/sevkdetayi.h"
#include "core/reports/sevkdetaymodeli.h"
#include "core/reports/sevkdetaypdfyazici.h"
#include "core/reports/sevkrapordeposu.h"
#include "dosyaokuma.h"
#include "sevkraporortami.h"

#include <cmath>

namespace {

using SevkRaporDeposuTest = SevkRaporOrtami;
using SevkRaporDeposuLehce = SevkRaporLehce<>;

QStringList SevkNolari(const QList<SevkRaporSatiri>& l) {
    QStringList n;
    for (const SevkRaporSatiri& r : l)
        n << r.sevkNo;
    return n;
}

TEST_P(SevkRaporDeposuLehce, TodayAndDateRangeIncludeBothEnds) {
    const QDate bugun = QDate::currentDate();
    sevk(1, "AYŞE", bugun.addDays(-3));
    sevk(2, "Bora", bugun.addDays(-1), 1200.5, 0);
    sevk(3, "Can", bugun);
    sevk(4, "Can", bugun);
    SevkRaporDeposu depo(vt);

    const QList<SevkRaporSatiri> gunun = depo.gunun(bugun);
    EXPECT_EQ(SevkNolari(gunun), QStringList({"3", "4"}));
    EXPECT_TRUE(depo.gunun(bugun.addDays(-2)).isEmpty());

    const struct {
        int bas, son;
        QStringList beklenen;
    } araliklar[] = {
        {-3, -1, {"1", "2"}},
        {-1, 0, {"2", "3", "4"}},
        {-3, 0, {"1", "2", "3", "4"}},
        {-1, -1, {"2"}},
        {0, -3, {}}, // a start after the end lists nothing
    };
    for (const auto& a : araliklar)
        EXPECT_EQ(SevkNolari(depo.aralik(bugun.addDays(a.bas), bugun.addDays(a.son))), a.beklenen)
            << a.bas << ".." << a.son;

    const SevkRaporSatiri r = depo.aralik(bugun.addDays(-1), bugun.addDays(-1)).value(0);
    EXPECT_EQ(r.firma, "Bora");
    EXPECT_EQ(r.metrajMetni, "1200.50");
    EXPECT_DOUBLE_EQ(r.metraj, 1200.5);
    EXPECT_EQ(r.kgMetni, "0.00");
    EXPECT_EQ(r.topSayi, 2);
    EXPECT_EQ(r.kupon, 3);
    EXPECT_EQ(r.tarih, bugun.addDays(-1).toString("yyyy-MM-dd"));
    EXPECT_EQ(r.saat, "10:15:00");
    EXPECT_EQ(r.kim, "Ali");
}

TEST_P(SevkRaporDeposuLehce, LatestThousandThenTheNextOlderOnes) {
    cokSevk(1001);
    SevkRaporDeposu depo(vt);
    const QList<SevkRaporSatiri> ilk = depo.sonlar();
    ASSERT_EQ(ilk.size(), 1000);
    EXPECT_EQ(ilk.first().sevkNo, "1001");
    EXPECT_EQ(ilk.last().sevkNo, "2");
    const QList<SevkRaporSatiri> ikinci = depo.dahaEskiler(ilk.last().id);
    EXPECT_EQ(SevkNolari(ikinci), QStringList({"1"}));
    EXPECT_TRUE(depo.dahaEskiler(ikinci.last().id).isEmpty());
}

TEST_P(SevkRaporDeposuLehce, DeletingAShipmentKeepsTheLedgerAndTheStock) {
    const QDate bugun = QDate::currentDate();
    sevk(7, "AYŞE", bugun);
    sevk(8, "Bora", bugun);
    top(7, 1, "B1", 10, 1, "D", "V");
    top(7, 2, "B2", 20, 1, "D", "V");
    top(8, 1, "B3", 30, 1, "D", "V");
    cari(7, "AYŞE", 30);
    cari(8, "Bora", 30);
    stok("B9");
    SevkRaporDeposu depo(vt);
    EXPECT_EQ(depo.sevkSil(" 7 "), 1);
    EXPECT_EQ(sayi("select count(*) from Sevk where SevkNo=7"), 0);
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=7"), 0);
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=8"), 1);
    EXPECT_EQ(sayi("select count(*) from MCari where SevkNo=7"), 1);
    EXPECT_EQ(sayi("select count(*) from Stok"), 1);
    EXPECT_EQ(sayi("select count(*) from Stok where Barkod in ('B1','B2')"), 0);
    EXPECT_EQ(depo.sevkSil("7"), 0);
}

TEST_F(SevkRaporDeposuTest, DeleteIsOneTransaction) {
    sevk(7, "AYŞE", QDate::currentDate());
    top(7, 1, "B1", 10, 1, "D", "V");
    // The detail delete fails: the header must stay as well.
    vt.calistir("CREATE TRIGGER dur BEFORE DELETE ON DetaySevk BEGIN SELECT RAISE(ABORT,'x'); END");
    SevkRaporDeposu depo(vt);
    EXPECT_THROW(depo.sevkSil("7"), VeritabaniHatasi);
    EXPECT_EQ(sayi("select count(*) from Sevk where SevkNo=7"), 1);
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=7"), 1);
}

TEST_P(SevkRaporDeposuLehce, DetailRowsByPatternWithPositionAndCommaForm) {
    top(5, 1, "B1", 12.5, 1, "Zeta", "A", 2.25);
    top(5, 2, "B2", 40, 2, "Alfa", "B");
    top(5, 3, "B3", 7, 0, "Alfa", "A");
    top(6, 1, "B1", 99, 4, "Alfa", "A"); // the same barcode in another shipment
    SevkRaporDeposu depo(vt);
    const QList<SevkDetaySatiri> d = depo.detaylar("5", false);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].barkod, "B3");
    EXPECT_EQ(d[0].no, 3);
    EXPECT_EQ(d[1].barkod, "B2");
    EXPECT_EQ(d[2].barkod, "B1");
    EXPECT_EQ(d[2].metrajMetni, "12.50");
    EXPECT_EQ(d[2].kgMetni, "2.25");
    EXPECT_EQ(d[2].kupon, "1");
    EXPECT_EQ(d[2].desen, "Zeta");
    EXPECT_EQ(d[2].varyant, "A");
    EXPECT_EQ(depo.detaylar("5", true)[2].metrajMetni, "12,50");

    // A roll leaves this shipment only.
    EXPECT_EQ(depo.topSil("5", "B1"), 1);
    EXPECT_EQ(depo.detaylar("5", false).size(), 2);
    EXPECT_EQ(depo.detaylar("6", false).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, SevkRaporDeposuLehce, TumLehceler(), LehceAdi());

TEST(SevkDetayi, CustomerIsTheFirstInTableOrderWhoseNameBeginsWithTheShipments) {
    const QList<SevkMusterisi> m{{"AYŞE TEKSTİL İZMİR", "İzmir", "izmir@ayse.com"},
                                 {"AYŞE TEKSTİL", "Bursa", "bursa@ayse.com"},
                                 {"Bora", "Uşak", ""},
                                 {"ayşe", "küçük", "k@a.com"}};
    const struct {
        const char* firma;
        const char* adres; // nullptr: no customer
    } durumlar[] = {
        {"AYŞE TEKSTİL", "İzmir"}, // the earlier, longer name wins over the exact one
        {"AYŞE", "İzmir"},         {"AYŞE TEKSTİL B", nullptr},
        {"Bora", "Uşak"},          {"ayşe", "küçük"}, // letters compare with their case
        {"Bor ", nullptr},         {"", nullptr},
    };
    for (const auto& d : durumlar) {
        const auto bulunan = SevkDetayi::MusteriEslestir(m, QString::fromUtf8(d.firma));
        if (!d.adres)
            EXPECT_FALSE(bulunan) << d.firma;
        else
            EXPECT_EQ(bulunan ? bulunan->adres : "-", QString::fromUtf8(d.adres)) << d.firma;
    }
}

TEST(SevkDetayi, MailAddressChecks) {
    const struct {
        const char* adres;
        const char* sorun;
    } durumlar[] = {
        {"", "KAYITLI MAIL ADRESI YOK"},
        {"ab@cd.ef", ""},
        {"a@b.c", "MAIL ADRESI YOK veya HATALI"},
        {"ali@abcd.e", "MAIL ADRESI YOK veya HATALI"},
        {"@abc.com", "MAIL ADRESI YOK veya HATALI"},
        {"ali veli@abc.com", "MAIL ADRESI YOK veya HATALI"},
        {"ali@abc.com", ""},
        {"ali.veli_1-x@alt.abc.com.tr", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SevkDetayi::MailAdresiSorunu(QString::fromUtf8(d.adres)), d.sorun) << d.adres;
}

TEST(SevkDetayi, LabelPrinterIsNamedByTheSetting) {
    EXPECT_TRUE(SevkDetayi::EtiketYazicisiMi("Zebra GC420d", "GC420"));
    EXPECT_FALSE(SevkDetayi::EtiketYazicisiMi("Zebra GC420d", "ZD420"));
    EXPECT_TRUE(SevkDetayi::EtiketYazicisiMi("ZD420-Depo", "ZD420"));
    EXPECT_FALSE(SevkDetayi::EtiketYazicisiMi("Muhasebe HP", "GC420"));
    EXPECT_FALSE(SevkDetayi::EtiketYazicisiMi("Zebra GC420d", ""));
}

// The delete names the row's stored barcode without padding, never the
// empty placeholder row.
TEST(SevkDetayModeli, DeleteNamesTheRowsBarcode) {
    SevkDetayModeli m;
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.silinecekBarkod(0), "");
    QList<SevkDetaySatiri> s(2);
    s[0].barkod = "10000000001  ";
    s[1].barkod = "10000000002";
    m.setKayitlar(s);
    EXPECT_EQ(m.silinecekBarkod(0), "10000000001");
    EXPECT_EQ(m.silinecekBarkod(1), "10000000002");
    EXPECT_EQ(m.silinecekBarkod(2), "");
    EXPECT_EQ(m.silinecekBarkod(-1), "");
}

TEST(SevkDetayi, TotalsComeFromTheRolls) {
    QList<SevkDetaySatiri> s(3);
    s[0].metraj = 10.25;
    s[0].kupon = "1";
    s[1].metraj = 20.5;
    s[1].kupon = "2.5";
    s[2].metraj = 0.004;
    s[2].kupon = "0";
    const SevkDetayi::Toplamlar t = SevkDetayi::ToplamlariHesapla(s);
    EXPECT_EQ(t.metraj, "30.75");
    EXPECT_EQ(t.kupon, "4");
    EXPECT_EQ(t.topSayisi, "3");
    const SevkDetayi::Toplamlar bos = SevkDetayi::ToplamlariHesapla({});
    EXPECT_EQ(bos.metraj, "0.00");
    EXPECT_EQ(bos.kupon, "0");
    EXPECT_EQ(bos.topSayisi, "0");
}

TEST_F(SevkRaporDeposuTest, WorkbooksReadBackWithXlrd) {
    top(5, 1, "B1", 12.5, 1, "Zeta", "Ç", 2.25);
    top(5, 2, "B2", 40, 2, "Alfa", "B", 0);
    const QList<SevkDetaySatiri> d = SevkRaporDeposu(vt).detaylar("5", true);
    const struct {
        bool kgGizli;
        QStringList baslik;
        QStringList ilk;
        QStringList alt;
    } durumlar[] = {
        {false,
         {"No", "Metraj", "Kupon", "Kg", "Barkod", "Desen", "Varyant"},
         {"#1", "12,50", "1", "2,25", "B1", "Zeta", "Ç"},
         {"Toplam :", "52.5 Mt", "3 Kupon", "2.25 Kg", "2 Adet"}},
        {true,
         {"No", "Metraj", "Kupon", "Barkod", "Desen", "Varyant"},
         {"#1", "12,50", "1", "B1", "Zeta", "Ç"},
         {"Toplam :", "52.5 Mt", "3 Kupon", "2 Adet"}},
    };
    for (const auto& c : durumlar) {
        const QString dosya = klasor.dosya(c.kgGizli ? "a.xls" : "b.xls");
        kt::XlsYazici yazici;
        ASSERT_TRUE(yazici.yaz(SevkDetayi::DisaAktarimListesi(d, c.kgGizli), dosya));
        QString hata;
        const auto okunan = XlsOku(dosya, hata);
        ASSERT_TRUE(okunan) << hata.toStdString();
        const QList<QStringList> s = okunan->value(0).satirlar;
        ASSERT_EQ(s.size(), 4);
        EXPECT_EQ(s[0], c.baslik);
        EXPECT_EQ(s[1], c.ilk); // by position in the shipment, not by pattern
        EXPECT_EQ(s[2][0], "#2");
        QStringList alt = s[3];
        alt.removeAll(QString());
        EXPECT_EQ(alt, c.alt);
    }

    // The plain form: the roll grid in a sheet named "False".
    const QString dosya = klasor.dosya("c.xls");
    kt::XlsYazici duz(QStringLiteral("False"));
    ASSERT_TRUE(duz.yaz(SevkDetayi::TopIzgarasi(d), dosya));
    QString hata;
    const auto okunan = XlsOku(dosya, hata);
    ASSERT_TRUE(okunan) << hata.toStdString();
    ASSERT_EQ(okunan->size(), 1);
    EXPECT_EQ(okunan->at(0).ad, "False");
    const QList<QStringList> s = okunan->at(0).satirlar;
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringList({"Nm", "Metraj", "Kupon", "Desen", "Varyant", "Barkod", "Kg."}));
    EXPECT_EQ(s[1], QStringList({"1", "40.00", "2", "Alfa", "B", "B2", "0.00"}));
}

class SevkDetayPdf : public ::testing::TestWithParam<bool> {};

TEST_P(SevkDetayPdf, SixtyRollsFillPageOneThenPageTwo) {
    const bool virgul = GetParam();
    TestProgramKlasoru klasor;
    QList<SevkDetaySatiri> satirlar;
    for (int i = 1; i <= 60; ++i) {
        SevkDetaySatiri r;
        r.barkod = QStringLiteral("B%1").arg(i);
        r.desen = QStringLiteral("D%1").arg(i);
        r.varyant = QStringLiteral("V%1").arg(i);
        r.metraj = 100 + i + 0.25;
        r.kg = i + 0.5;
        r.kupon = QString::number(i % 4);
        satirlar.append(r);
    }
    const QString dosya = klasor.dosya("sevk.pdf");
    SevkDetayPdfYazici yazici;
    ASSERT_TRUE(yazici.yaz(dosya,
                           {"AYŞE", "60", "90", "4711", "7825.00", "1860.00",
                            QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)), virgul},
                           satirlar))
        << yazici.hata().toStdString();
    const QList<PdfKelime> k = PdfKelimeleri(dosya);
    ASSERT_FALSE(k.isEmpty()) << "pdftotext gave no words";

    auto yerinde = [&](const QString& metin, int sayfa, double x, double y) {
        EXPECT_TRUE(KelimeYerinde(k, metin, sayfa, x, y));
    };
    yerinde("SEVKIYAT", 1, 200, 20);
    yerinde("SAYFA", 1, 30, 40);
    yerinde("05.03.2024", 1, 480, 40);
    yerinde("Müsteri", 1, 30, 60);
    yerinde("AYŞE", 1, 115, 60);
    yerinde("Top", 1, 30, 75);
    yerinde("60", 1, 115, 75);
    yerinde("Kupon", 1, 30, 90);
    yerinde("90", 1, 115, 90);
    yerinde("Sevk", 1, 417, 60);
    yerinde("4711", 1, 480, 60);
    yerinde("Toplam", 1, 385, 75);
    yerinde(virgul ? "7825,00" : "7825.00", 1, 480, 75);
    yerinde("Toplam", 1, 400, 90);
    yerinde("Barkod", 1, 50, 118);
    yerinde("Varyant", 1, 270, 118);
    yerinde("Kupon", 1, 530, 118);
    EXPECT_EQ(PdfKelimeBul(k, "SEVKIYAT", 2), nullptr);
    yerinde("SAYFA", 2, 30, 60);
    yerinde("2", 2, -1, 60);
    yerinde("Desen", 2, 150, 78);
    yerinde("Metraj", 2, 390, 78);

    // 57 rows on page 1 from y 136, the other 3 on page 2 from y 98.
    const struct {
        int sira, sayfa;
        double y;
    } yerler[] = {{1, 1, 136}, {2, 1, 148}, {57, 1, 808}, {58, 2, 98}, {60, 2, 122}};
    for (const auto& s : yerler) {
        yerinde(QStringLiteral("B%1").arg(s.sira), s.sayfa, 50, s.y);
        yerinde(QStringLiteral("D%1").arg(s.sira), s.sayfa, 150, s.y);
        yerinde(QStringLiteral("V%1").arg(s.sira), s.sayfa, 270, s.y);
        const QString metraj = QString::number(100 + s.sira + 0.25, 'f', 2);
        const QString kg = QString::number(s.sira + 0.5, 'f', 2);
        yerinde(virgul ? QString(metraj).replace('.', ',') : metraj, s.sayfa, 390, s.y);
        yerinde(virgul ? QString(kg).replace('.', ',') : kg, s.sayfa, 460, s.y);
        yerinde(QString::number(s.sira % 4), s.sayfa, 530, s.y);
    }
    EXPECT_EQ(PdfKelimeBul(k, "B58", 1), nullptr);
    EXPECT_EQ(PdfKelimeBul(k, "B57", 2), nullptr);
    int sayfalar = 0;
    for (const PdfKelime& w : k)
        sayfalar = std::max(sayfalar, w.sayfa);
    EXPECT_EQ(sayfalar, 2);
}

INSTANTIATE_TEST_SUITE_P(NoktaVeVirgul, SevkDetayPdf, ::testing::Bool());

} // namespace
