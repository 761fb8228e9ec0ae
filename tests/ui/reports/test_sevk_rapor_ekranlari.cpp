// The shipment list and detail screens on a real SQLite file.
#include "core/config/uygulamabaglami.h"
#include "core/devices/cupsyazici.h"
#include "core/grid/izgaragruplari.h"
#include "core/reports/dosyaokuma.h"
#include "core/reports/sevkdetaymodeli.h"
#include "core/reports/sevkrapormodeli.h"
#include "core/reports/sevkraporortami.h"
#include "core/reports/yerelsmtp.h"
#include "core/shipment/standartcekilistesi.h"
#include "modalpencere.h"
#include "ozelcups.h"
#include "ui/reports/sevkdetayekrani.h"
#include "ui/reports/sevkraporekrani.h"
#include "ui/shipment/desengruppenceresi.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace {

class SevkRaporEkraniTest : public SevkRaporOrtami {
protected:
    void SetUp() override {
        SevkRaporOrtami::SetUp();
        baglam.programKlasoru = klasor.yol();
        baglam.veritabani = &vt;
    }
    template <typename T> T* bul(QWidget* ekran, const char* ad) {
        T* w = ekran->findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }
    // The visible rows' shipment numbers, in grid order.
    QStringList gorunen(VeriIzgarasi* izgara) {
        QStringList n;
        for (int r = 0; r < izgara->gruplar()->rowCount(); ++r)
            n << izgara->gruplar()->index(r, SevkRaporModeli::SevkNo).data().toString();
        return n;
    }
    // "Sil" answered on the confirmation with the named button.
    bool dikkat(SevkRaporEkrani& ekran, const char* dugme) {
        return ModalPencereIle([&] { ekran.silTiklandi(); },
                               [&](QWidget* w) {
                                   for (QPushButton* b : w->findChildren<QPushButton*>())
                                       if (b->text().remove(u'&') == dugme)
                                           b->click();
                               },
                               "QMessageBox", 10000);
    }

    UygulamaBaglami baglam;
};

TEST_F(SevkRaporEkraniTest, TodayOpensByItselfWithFootersAndTheDetailButton) {
    const QDate bugun = QDate::currentDate();
    sevk(1, "Eski", bugun.addDays(-1));
    sevk(2, "AYŞE", bugun, 100.5, 20.25, 3, 4);
    sevk(3, "Bora", bugun, 50.25, 0, 2, 1);
    SevkRaporEkrani ekran(baglam);
    ekran.show();
    EXPECT_EQ(ekran.windowTitle(), "Sevkiyat Raporu");
    auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 2; }, 5000));
    EXPECT_EQ(gorunen(izgara), QStringList({"2", "3"}));
    const struct {
        int sutun;
        const char* metin;
    } altlar[] = {
        {SevkRaporModeli::Firma, "2 Kayıt"},        {SevkRaporModeli::SevkNo, "TOPLAM :"},
        {SevkRaporModeli::TopSayi, "Kupon Sayı :"}, {SevkRaporModeli::Kupon, "5"},
        {SevkRaporModeli::Metraj, "150.75 Mt."},    {SevkRaporModeli::Kg, "20.25 Kg."},
        {SevkRaporModeli::Saat, "Top Sayısı:"},     {SevkRaporModeli::Kim, "5 Adet"},
    };
    for (const auto& a : altlar)
        EXPECT_EQ(izgara->altToplam(a.sutun), QString::fromUtf8(a.metin)) << a.sutun;
    EXPECT_EQ(izgara->gruplar()->index(0, SevkRaporModeli::Tarih).data().toString(),
              bugun.toString("dd.MM.yyyy"));
    EXPECT_EQ(izgara->gruplar()->index(0, SevkRaporModeli::Metraj).data().toString(), "100.50");
    auto* detay = bul<QPushButton>(&ekran, "btnDetay");
    EXPECT_TRUE(detay->isVisible());
    EXPECT_EQ(detay->text(), "Detay => 2");
    izgara->setGecerliSatir(1);
    EXPECT_EQ(detay->text(), "Detay => 3");

    // The detail opens on the current row; a double click does the same.
    QStringList acilan;
    ekran.setDetayAcici([&](const SevkRaporSatiri& r) {
        acilan << r.sevkNo + "/" + r.firma + "/" + QString::number(r.metraj);
    });
    detay->click();
    const QModelIndex hucre = izgara->gruplar()->index(0, SevkRaporModeli::Firma);
    QTreeView* gorunum = izgara->gorunum();
    const QPoint yer = gorunum->visualRect(hucre).center();
    QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(gorunum->viewport(), Qt::LeftButton, {}, yer);
    EXPECT_EQ(acilan, QStringList({"3/Bora/50.25", "2/AYŞE/100.5"}));

    // An empty day: the prompt, count 0 and no detail button.
    vt.calistir("DELETE FROM Sevk");
    ekran.bugun();
    EXPECT_EQ(izgara->altToplam(SevkRaporModeli::Firma), "0 Kayıt");
    EXPECT_FALSE(detay->isVisible());
    EXPECT_TRUE(ekran.seciliSevkNo().isEmpty());
}

TEST_F(SevkRaporEkraniTest, DateRangeFromThePickers) {
    const QDate bugun = QDate::currentDate();
    sevk(1, "A", bugun.addDays(-5));
    sevk(2, "B", bugun.addDays(-1));
    sevk(3, "C", bugun);
    SevkRaporEkrani ekran(baglam);
    auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
    auto* bas = bul<QDateEdit>(&ekran, "dtBaslangic");
    auto* son = bul<QDateEdit>(&ekran, "dtBitis");
    EXPECT_EQ(bas->date(), bugun.addDays(-1));
    EXPECT_EQ(son->date(), bugun);
    izgara->setFiltreMetni(SevkRaporModeli::Firma, "C");
    izgara->grupla(SevkRaporModeli::Kim);
    bul<QPushButton>(&ekran, "btnTarihAraligi")->click();
    // The filter and the grouping go: both days show.
    EXPECT_EQ(gorunen(izgara), QStringList({"2", "3"}));
    bas->setDate(bugun.addDays(-5));
    son->setDate(bugun.addDays(-5));
    ekran.tarihAraligi();
    EXPECT_EQ(gorunen(izgara), QStringList({"1"}));
    bas->setDate(bugun);
    son->setDate(bugun.addDays(-5));
    ekran.tarihAraligi();
    EXPECT_TRUE(gorunen(izgara).isEmpty());
}

TEST_F(SevkRaporEkraniTest, SecondListOnlyAfterAFullFirstOne) {
    const struct {
        int sevkSayisi;
        bool ikinci;
        QStringList ikinciListe;
    } durumlar[] = {{999, false, {}}, {1000, true, {}}, {1001, true, {"1"}}};
    for (const auto& d : durumlar) {
        vt.calistir("DELETE FROM Sevk");
        cokSevk(d.sevkSayisi);
        SevkRaporEkrani ekran(baglam);
        auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
        auto* ikinci = bul<QPushButton>(&ekran, "btnTumListe2");
        ekran.show();
        EXPECT_FALSE(ikinci->isVisible());
        bul<QPushButton>(&ekran, "btnTumListe")->click();
        EXPECT_EQ(izgara->gruplar()->rowCount(), std::min(d.sevkSayisi, 1000));
        EXPECT_EQ(ekran.seciliSevkNo(), QString::number(d.sevkSayisi)); // the newest first
        EXPECT_EQ(ikinci->isVisible(), d.ikinci) << d.sevkSayisi;
        if (!d.ikinci)
            continue;
        ikinci->click();
        EXPECT_EQ(gorunen(izgara), d.ikinciListe) << d.sevkSayisi;
        EXPECT_FALSE(ikinci->isVisible());
    }
}

TEST_F(SevkRaporEkraniTest, DeleteAsksAndKeepsLedgerAndStock) {
    const QDate bugun = QDate::currentDate();
    sevk(7, "AYŞE", bugun);
    sevk(8, "Bora", bugun);
    top(7, 1, "B1", 10, 1, "D", "V");
    cari(7, "AYŞE", 30);
    stok("B5");
    SevkRaporEkrani ekran(baglam);
    ekran.show();
    auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 2; }, 5000));
    EXPECT_EQ(ekran.seciliSevkNo(), "7");
    ASSERT_TRUE(dikkat(ekran, "Kapat"));
    EXPECT_EQ(sayi("select count(*) from Sevk"), 2);
    ASSERT_TRUE(dikkat(ekran, "Sil"));
    EXPECT_EQ(sayi("select count(*) from Sevk"), 1);
    EXPECT_EQ(sayi("select count(*) from DetaySevk"), 0);
    EXPECT_EQ(sayi("select count(*) from MCari where SevkNo=7"), 1);
    EXPECT_EQ(sayi("select count(*) from Stok where Barkod in ('B1','B5')"), 1);
    EXPECT_EQ(gorunen(izgara), QStringList({"8"}));
}

QList<QStringList> IlkSayfa(const QString& dosya, QString* ad = nullptr) {
    QString hata;
    const auto okunan = XlsOku(dosya, hata);
    EXPECT_TRUE(okunan) << hata.toStdString();
    if (!okunan || okunan->isEmpty())
        return {};
    if (ad)
        *ad = okunan->at(0).ad;
    return okunan->at(0).satirlar;
}

TEST_F(SevkRaporEkraniTest, ListExportsAsShown) {
    const QDate bugun = QDate::currentDate();
    sevk(2, "AYŞE", bugun, 100.5);
    sevk(3, "Bora", bugun, 50.25);
    SevkRaporEkrani ekran(baglam);
    ekran.show();
    auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 2; }, 5000));
    izgara->setFiltreMetni(SevkRaporModeli::Firma, "bora");
    QString onerilen;
    QStringList acilan;
    ekran.setDosyaAcici([&](const QString& y) { acilan << y; });
    ekran.setDosyaSecici([&](QWidget*, const QString& k, const QString&, const QString& o) {
        onerilen = o;
        return std::optional<QString>(QDir(k).filePath("liste"));
    });
    ekran.disaAktar(SevkRaporEkrani::DosyaTuru::Xls);
    EXPECT_EQ(onerilen, "Sevk_" + bugun.toString("dd_MM_yyyy"));
    ASSERT_EQ(acilan, QStringList({klasor.dosya("Temp/liste.xls")}));
    const QList<QStringList> s = IlkSayfa(acilan[0]);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringList({"Firma", "Sevk No", "Top Sayısı", "Kupon", "Metraj", "Kg",
                                 "Sevk Tarihi", "Sevk Saatı", "Sevkitcı"}));
    EXPECT_EQ(s[1][0], "Bora");
    EXPECT_EQ(s[2][0], "1 Kayıt");
    EXPECT_EQ(s[2][4], "50.25 Mt.");
    ekran.disaAktar(SevkRaporEkrani::DosyaTuru::Html);
    EXPECT_EQ(acilan.value(1), klasor.dosya("Temp/liste.html"));
}

class SevkDetayEkraniTest : public SevkRaporEkraniTest {
protected:
    void SetUp() override {
        SevkRaporEkraniTest::SetUp();
        musteri("AYŞE TEKSTİL İZMİR", "İzmir Cad. 5", "izmir@ayse.com");
        musteri("AYŞE TEKSTİL", "Bursa", "bursa@ayse.com");
        top(12, 1, "B1", 12.5, 1, "Zeta", "A", 2.25);
        top(12, 2, "B2", 40, 2, "Alfa", "B", 1);
        top(12, 3, "B3", 7.25, 0, "Alfa", "A", 0);
        top(13, 1, "B2", 99, 4, "Alfa", "B");
        sevkSatiri.firma = "AYŞE TEKSTİL";
        sevkSatiri.sevkNo = "12";
        sevkSatiri.topSayi = 5;
        sevkSatiri.kupon = 9;
        sevkSatiri.metraj = 500;
        sevkSatiri.kg = 3.25;
        sevkSatiri.tarih = "2024-03-05";
        sevkSatiri.saat = "10:15:00";
    }
    std::unique_ptr<SevkDetayEkrani> ac() {
        auto ekran = std::make_unique<SevkDetayEkrani>(baglam, sevkSatiri);
        ekran->show();
        auto* topSayi = bul<QLabel>(ekran.get(), "lblTopSayi");
        EXPECT_TRUE(QTest::qWaitFor([&] { return topSayi->text() != "5"; }, 5000));
        return ekran;
    }
    QString metin(QWidget* e, const char* ad) { return bul<QLabel>(e, ad)->text(); }

    SevkRaporSatiri sevkSatiri;
};

TEST_F(SevkDetayEkraniTest, LoadsRollsTotalsAndTheFirstMatchingCustomer) {
    auto ekran = ac();
    EXPECT_EQ(ekran->windowTitle(), "AYŞE TEKSTİL    SEVK NO: 12    Detaylı Rapor");
    EXPECT_EQ(baglam.raporSevkNo, "12");
    EXPECT_EQ(metin(ekran.get(), "lblAdres"), "İzmir Cad. 5");
    EXPECT_EQ(ekran->musteriMaili(), "izmir@ayse.com");
    EXPECT_EQ(metin(ekran.get(), "lblTopSayi"), "3");
    EXPECT_EQ(metin(ekran.get(), "lblMetraj"), "59.75");
    EXPECT_EQ(metin(ekran.get(), "lblKupon"), "3");
    EXPECT_EQ(metin(ekran.get(), "lblKg"), "3.25"); // as handed over
    auto* izgara = bul<QTableView>(ekran.get(), "izgaraToplar");
    const QAbstractItemModel* m = izgara->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, SevkDetayModeli::Nm).data().toInt(), 1);
    EXPECT_EQ(m->index(0, SevkDetayModeli::Barkod).data().toString(), "B3");
    EXPECT_EQ(m->index(0, SevkDetayModeli::Metraj).data().toString(), "7.25");
    EXPECT_EQ(m->index(2, SevkDetayModeli::Desen).data().toString(), "Zeta");
    EXPECT_EQ(m->index(2, SevkDetayModeli::Kg).data().toString(), "2.25");

    // No customer: "Belirtilmemiş" and no address to mail.
    sevkSatiri.firma = "Yok";
    auto ikinci = ac();
    EXPECT_EQ(metin(ikinci.get(), "lblAdres"), "Belirtilmemiş");
    EXPECT_TRUE(ikinci->musteriMaili().isEmpty());
}

TEST_F(SevkDetayEkraniTest, TakingARollBackAsksThenStocksItAndCreditsTheCustomer) {
    sevk(12, "AYŞE TEKSTİL", QDate(2024, 3, 5), 59.75, 3.25, 3, 3);
    cari(12, "AYŞE TEKSTİL", 30); // debited at 10 per coupon
    auto ekran = ac();
    auto* izgara = bul<QTableView>(ekran.get(), "izgaraToplar");
    auto* geriAl = bul<QAction>(ekran.get(), "mnuStogaGeriAl");
    EXPECT_EQ(geriAl->text(), "Stoğa Geri Al");
    izgara->setCurrentIndex(izgara->model()->index(1, 2)); // B2, 40 m, 2 coupons
    auto soru = [&](QMessageBox::StandardButton cevap) {
        return ModalPencereIle([&] { geriAl->trigger(); },
                               [&](QWidget* w) {
                                   auto* kutu = static_cast<QMessageBox*>(w);
                                   EXPECT_TRUE(kutu->text().startsWith(
                                       "'B2' barkodlu top sevkten çıkıp stoğa geri alınsın mı?"));
                                   EXPECT_EQ(kutu->defaultButton(), kutu->button(QMessageBox::No));
                                   kutu->button(cevap)->click();
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(soru(QMessageBox::No));
    EXPECT_EQ(izgara->model()->rowCount(), 3);
    EXPECT_EQ(sayi("select count(*) from Stok where Barkod='B2'"), 0);

    ASSERT_TRUE(soru(QMessageBox::Yes));
    EXPECT_EQ(izgara->model()->rowCount(), 2);
    EXPECT_EQ(metin(ekran.get(), "lblTopSayi"), "2");
    EXPECT_EQ(metin(ekran.get(), "lblMetraj"), "19.75");
    EXPECT_EQ(sayi("select count(*) from Stok where Barkod='B2' and Metraj=40"), 1);
    EXPECT_EQ(sayi("select TopSayi from Sevk where SevkNo=12"), 2);
    EXPECT_EQ(sayi("select Kupon from Sevk where SevkNo=12"), 1);
    EXPECT_EQ(sayi("select ATutar from MCari where SevkNo=12 and GC=1"), 20);
    // The same barcode in another shipment stays there.
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=13 and Barkod='B2'"), 1);

    // The weight of the header, the packing list and the PDF is the stored
    // one after the return, not the one the list handed over.
    QSqlQuery kg = vt.calistir("select Kg from Sevk where SevkNo=12");
    ASSERT_TRUE(kg.next());
    ASSERT_DOUBLE_EQ(kg.value(0).toDouble(), 2.25);
    EXPECT_EQ(metin(ekran.get(), "lblKg"), "2.25");
    QString agirlik;
    ekran->setRaporCikarici([&](const SayfaliRapor& r, bool) {
        agirlik = dynamic_cast<const StandartCekiListesi&>(r).agirlik;
    });
    ekran->yazdirTiklandi();
    EXPECT_EQ(agirlik, "2.25 Kg.");
    QString pdf;
    ekran->setDosyaAcici([&](const QString& y) { pdf = y; });
    ekran->setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional(klasor.dosya("iade.pdf"));
    });
    ekran->pdfYaz();
    ASSERT_FALSE(pdf.isEmpty());
    const QList<PdfKelime> kelimeler = PdfKelimeleri(pdf);
    EXPECT_EQ(PdfKelimeBul(kelimeler, "3,25", 1), nullptr);
    EXPECT_EQ(PdfKelimeBul(kelimeler, "3.25", 1), nullptr);
}

// Back from the detail screen, the list's row of that shipment shows what the
// database holds now; the footers follow.
TEST_F(SevkRaporEkraniTest, ListRowFollowsWhatTheDetailScreenChanged) {
    const QDate bugun = QDate::currentDate();
    sevk(2, "AYŞE", bugun, 89.3, 39.55, 3, 7);
    sevk(3, "Bora", bugun, 50.25, 0, 2, 1);
    SevkRaporEkrani ekran(baglam);
    ekran.show();
    auto* izgara = bul<VeriIzgarasi>(&ekran, "izgaraSevk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 2; }, 5000));
    ekran.setDetayAcici([&](const SevkRaporSatiri&) {
        vt.calistir("update Sevk set TopSayi=2, Kupon=5, Metraj=86.8, Kg=27.55 where SevkNo=2");
    });
    izgara->setGecerliSatir(0);
    bul<QPushButton>(&ekran, "btnDetay")->click();
    const auto hucre = [&](int sutun) {
        return izgara->gruplar()->index(0, sutun).data().toString();
    };
    EXPECT_EQ(hucre(SevkRaporModeli::TopSayi), "2");
    EXPECT_EQ(hucre(SevkRaporModeli::Kupon), "5");
    EXPECT_EQ(hucre(SevkRaporModeli::Metraj), "86.80");
    EXPECT_EQ(hucre(SevkRaporModeli::Kg), "27.55");
    EXPECT_EQ(izgara->altToplam(SevkRaporModeli::Kupon), "6");
    EXPECT_EQ(izgara->altToplam(SevkRaporModeli::Kg), "27.55 Kg.");
}

TEST_F(SevkDetayEkraniTest, RemovingARollAsksAndLeavesOtherShipmentsAlone) {
    auto ekran = ac();
    auto* izgara = bul<QTableView>(ekran.get(), "izgaraToplar");
    auto* sil = bul<QAction>(ekran.get(), "mnuTopSil");
    izgara->setCurrentIndex(izgara->model()->index(1, 2));
    EXPECT_EQ(sil->text(), "Sil ==> B2");
    // Last in the menu, a separator away from "Stoğa Geri Al".
    const QList<QAction*> menu = izgara->actions();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[0]->objectName(), "mnuStogaGeriAl");
    EXPECT_TRUE(menu[1]->isSeparator());
    EXPECT_EQ(menu[2], sil);
    auto soru = [&](QMessageBox::StandardButton cevap) {
        return ModalPencereIle([&] { sil->trigger(); },
                               [&](QWidget* w) {
                                   auto* kutu = static_cast<QMessageBox*>(w);
                                   EXPECT_EQ(kutu->text(),
                                             "'B2' barkodlu top sevkten silinir ve hiçbir kayıtta "
                                             "kalmaz: stoğa geri alınmaz.\nStoğa dönecekse "
                                             "\"Stoğa Geri Al\" seçin.\nTop silinsin mi?");
                                   EXPECT_EQ(kutu->defaultButton(), kutu->button(QMessageBox::No));
                                   kutu->button(cevap)->click();
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(soru(QMessageBox::No));
    EXPECT_EQ(izgara->model()->rowCount(), 3);
    ASSERT_TRUE(soru(QMessageBox::Yes));
    EXPECT_EQ(izgara->model()->rowCount(), 2);
    EXPECT_EQ(metin(ekran.get(), "lblTopSayi"), "2");
    EXPECT_EQ(metin(ekran.get(), "lblMetraj"), "19.75");
    EXPECT_EQ(sayi("select count(*) from DetaySevk where SevkNo=13 and Barkod='B2'"), 1);

    // All rolls gone: an empty row, count 0, metres 0.00.
    vt.calistir("DELETE FROM DetaySevk WHERE SevkNo=12");
    ekran->yukle();
    EXPECT_EQ(izgara->model()->rowCount(), 1);
    EXPECT_EQ(metin(ekran.get(), "lblTopSayi"), "0");
    EXPECT_EQ(metin(ekran.get(), "lblMetraj"), "0.00");
    izgara->setCurrentIndex(izgara->model()->index(0, 1));
    EXPECT_FALSE(sil->isEnabled());
}

TEST_F(SevkDetayEkraniTest, PdfExcelAndHtmlFiles) {
    baglam.ayarlar.Ex_Nokta = true;
    baglam.ayarlar.Ex_Kg = false;
    auto ekran = ac();
    QStringList acilan, onerilen;
    QString ad = "rapor";
    ekran->setDosyaAcici([&](const QString& y) { acilan << y; });
    ekran->setDosyaSecici([&](QWidget*, const QString& k, const QString&, const QString& o) {
        onerilen << o;
        return std::optional<QString>(ad.isEmpty() ? QString(" ") : QDir(k).filePath(ad));
    });

    ekran->pdfYaz();
    ASSERT_EQ(acilan.value(0), klasor.dosya("Temp/rapor.pdf"));
    EXPECT_EQ(onerilen.value(0), "AYŞE TEKSTİL_12.pdf");
    const QList<PdfKelime> k = PdfKelimeleri(acilan[0]);
    const PdfKelime* b3 = PdfKelimeBul(k, "B3", 1);
    ASSERT_NE(b3, nullptr);
    EXPECT_NEAR(b3->y, 136, 2.5);
    EXPECT_NE(PdfKelimeBul(k, "7,25", 1), nullptr);
    EXPECT_NE(PdfKelimeBul(k, "59,75", 1), nullptr);

    // ExcelDuzgun on: the export list by position, "No" filled.
    baglam.ayarlar.ExcelDuzgun = true;
    ekran->disaAktar(SevkDetayEkrani::DosyaTuru::Xls);
    ASSERT_EQ(acilan.value(1), klasor.dosya("Temp/rapor.xls"));
    EXPECT_EQ(onerilen.value(1), "AYŞE TEKSTİL_Sevk_12");
    QString sayfaAdi;
    QList<QStringList> s = IlkSayfa(acilan[1]);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], QStringList({"No", "Metraj", "Kupon", "Kg", "Barkod", "Desen", "Varyant"}));
    EXPECT_EQ(s[1], QStringList({"#1", "12,50", "1", "2,25", "B1", "Zeta", "A"}));
    EXPECT_EQ(s[4][1], "59.75 Mt");

    // Off: the roll grid into the sheet "False".
    baglam.ayarlar.ExcelDuzgun = false;
    ad = "duz.xls";
    ekran->disaAktar(SevkDetayEkrani::DosyaTuru::Xls);
    ASSERT_EQ(acilan.value(2), klasor.dosya("Temp/duz.xls"));
    s = IlkSayfa(acilan[2], &sayfaAdi);
    EXPECT_EQ(sayfaAdi, "False");
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[1], QStringList({"1", "7.25", "0", "Alfa", "A", "B3", "0.00"}));

    // The workbook is there now: replacing it is asked, Enter keeps it.
    ad = "duz";
    DosyaYazTest(acilan[2], "diger sayfalar");
    const auto uzerineYaz = [&](bool evet) {
        return ModalPencereIle([&] { ekran->disaAktar(SevkDetayEkrani::DosyaTuru::Xls); },
                               [&](QWidget* w) {
                                   auto* kutu = static_cast<QMessageBox*>(w);
                                   EXPECT_TRUE(kutu->text().contains("diğer sayfalar"));
                                   if (evet)
                                       kutu->button(QMessageBox::Yes)->click();
                                   else
                                       QTest::keyClick(kutu, Qt::Key_Return);
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(uzerineYaz(false));
    EXPECT_EQ(DosyaIcerigi(acilan[2]), "diger sayfalar");
    EXPECT_EQ(acilan.size(), 3);
    ASSERT_TRUE(uzerineYaz(true));
    EXPECT_EQ(IlkSayfa(acilan[2]).size(), 4);
    acilan.removeLast();

    ad = "sayfa";
    ekran->disaAktar(SevkDetayEkrani::DosyaTuru::Html);
    EXPECT_EQ(acilan.value(3), klasor.dosya("Temp/sayfa.html"));

    // "sayfa" again, the web page is there: the file dialog never saw the
    // name with its extension, so the screen asks; Enter keeps the file.
    DosyaYazTest(acilan[3], "eski sayfa");
    const auto sayfaUzerine = [&](bool evet) {
        return ModalPencereIle([&] { ekran->disaAktar(SevkDetayEkrani::DosyaTuru::Html); },
                               [&](QWidget* w) {
                                   auto* kutu = static_cast<QMessageBox*>(w);
                                   EXPECT_EQ(kutu->text(), acilan[3] + " zaten var.\nÜzerine "
                                                                       "yazılsın mı?");
                                   if (evet)
                                       kutu->button(QMessageBox::Yes)->click();
                                   else
                                       QTest::keyClick(kutu, Qt::Key_Return);
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(sayfaUzerine(false));
    EXPECT_EQ(DosyaIcerigi(acilan[3]), "eski sayfa");
    EXPECT_EQ(acilan.size(), 4);
    ASSERT_TRUE(sayfaUzerine(true));
    EXPECT_NE(DosyaIcerigi(acilan[3]), "eski sayfa");
    ASSERT_EQ(acilan.size(), 5);
    acilan.removeLast();

    // A blank name writes nothing.
    ad.clear();
    EXPECT_TRUE(ModalPencereIle([&] { ekran->pdfYaz(); },
                                [](QWidget* w) {
                                    EXPECT_EQ(static_cast<QMessageBox*>(w)->text(),
                                              "Dosya ismi Verilmedi\nKayit Edemiyor");
                                    static_cast<QMessageBox*>(w)->accept();
                                },
                                "QMessageBox", 10000));
    EXPECT_EQ(acilan.size(), 4);
}

TEST_F(SevkDetayEkraniTest, PackingListsFromTheGrid) {
    baglam.ayarlar.SevkBaslik = "VOSKAR TEKSTİL";
    baglam.ayarlar.RaporYazdir = false;
    baglam.ayarlar.Sol[1] = "RENK";
    auto ekran = ac();
    EXPECT_TRUE(bul<QPushButton>(ekran.get(), "btnYazdir")->isVisible());
    EXPECT_FALSE(bul<QPushButton>(ekran.get(), "btnDYazdir")->isVisible());
    bul<QComboBox>(ekran.get(), "cmbYazici")->setCurrentText("Ofis Lazer");
    int cikan = 0;
    ekran->setRaporCikarici([&](const SayfaliRapor& r, bool hemen) {
        ++cikan;
        EXPECT_FALSE(hemen);
        const auto* ceki = dynamic_cast<const StandartCekiListesi*>(&r);
        ASSERT_NE(ceki, nullptr);
        EXPECT_EQ(ceki->sevkNo, "12");
        EXPECT_EQ(ceki->musteri, "AYŞE TEKSTİL");
        EXPECT_EQ(ceki->adres, "İzmir Cad. 5");
        EXPECT_EQ(ceki->metre, "59.75 Mt.");
        EXPECT_EQ(ceki->agirlik, "3.25 Kg.");
        EXPECT_EQ(ceki->kupon, "3");
        EXPECT_EQ(ceki->topSayisi, "3");
        EXPECT_EQ(ceki->gonderen, "VOSKAR TEKSTİL");
        EXPECT_EQ(ceki->satirSayisi, 44);
        EXPECT_EQ(ceki->yarilar[0].metre.mid(0, 3), QStringList({"7.25", "40.00", "12.50"}));
        EXPECT_EQ(ceki->yarilar[0].desen.mid(0, 3), QStringList({"Alfa", "Alfa", "Zeta"}));
        EXPECT_EQ(ceki->yarilar[0].kg.value(2), "2.25");
    });
    bul<QPushButton>(ekran.get(), "btnYazdir")->click();
    EXPECT_EQ(cikan, 1);

    // The pattern-grouped dialog takes the grid's rolls in grid order.
    int acilan = 0;
    ekran->setDesenliAcici([&](QDialog& d) {
        ++acilan;
        auto& dlg = dynamic_cast<DesenGrupPenceresi&>(d);
        dlg.grupla();
        EXPECT_EQ(dlg.gruplar().baslik(0), "Alfa");
        EXPECT_EQ(dlg.gruplar().topSayisi(0), 2);
        EXPECT_EQ(dlg.gruplar().kupon(0), 2);
        EXPECT_EQ(dlg.gruplar().baslik(1), "Zeta");
    });
    ekran->desenliYazdirTiklandi();
    EXPECT_EQ(acilan, 1);

    // Pattern-grouped lists switched on: "D-Yazdır" in place of "Yazdır".
    baglam.ayarlar.CekiListesi = true;
    auto desenli = ac();
    EXPECT_FALSE(bul<QPushButton>(desenli.get(), "btnYazdir")->isVisible());
    EXPECT_TRUE(bul<QPushButton>(desenli.get(), "btnDYazdir")->isVisible());

    // Without a customer name nothing is printed.
    sevkSatiri.firma = " ";
    auto bos = ac();
    bos->setRaporCikarici([&](const SayfaliRapor&, bool) { ++cikan; });
    bos->yazdirTiklandi();
    EXPECT_EQ(cikan, 1);
}

TEST_F(SevkDetayEkraniTest, PrinterButtonMakesTheChosenPrinterTheDefault) {
    OzelCups cups;
    QString hata;
    ASSERT_TRUE(cups.Baslat(hata)) << hata.toStdString();
    ASSERT_TRUE(cups.KuyrukEkle("Ofis", QString()));
    ASSERT_TRUE(cups.KuyrukEkle("Depo", QString()));
    ASSERT_TRUE(CupsYazici::varsayilanYap("Ofis"));
    auto ekran = ac();
    auto* yazici = bul<QComboBox>(ekran.get(), "cmbYazici");
    EXPECT_EQ(yazici->currentText(), "Ofis");
    EXPECT_GE(yazici->findText("Depo"), 0);
    yazici->setCurrentText("Depo");
    bul<QPushButton>(ekran.get(), "btnYaziciAyarla")->click();
    EXPECT_EQ(CupsYazici::varsayilanAd(), "Depo");
}

TEST_F(SevkDetayEkraniTest, LabelPrinterIsRefused) {
    auto ekran = ac();
    auto* yazici = bul<QComboBox>(ekran.get(), "cmbYazici");
    yazici->setCurrentText("Zebra GC420d");
    ekran->setRaporCikarici([](const SayfaliRapor&, bool) { ADD_FAILURE() << "printed"; });
    ekran->yazdirTiklandi();
    auto* uyari = bul<ZamanliBildirim>(ekran.get(), "uyari");
    EXPECT_TRUE(uyari->gorunurMu());
    EXPECT_EQ(yazici->lineEdit()->selectedText(), "Zebra GC420d");

    // The settings name the plant's label printers.
    baglam.ayarlar.EtiketYazicisi = "ZD420";
    int basildi = 0;
    ekran->setRaporCikarici([&](const SayfaliRapor&, bool) { ++basildi; });
    ekran->yazdirTiklandi();
    EXPECT_EQ(basildi, 1);
}

// The prepared workbook and the "uis*.tmp" that reserved its name.
void GeciciSil(const QString& xls) {
    QFile::remove(xls);
    QFile::remove(xls.left(xls.lastIndexOf(u'.')) + ".tmp");
}

TEST_F(SevkDetayEkraniTest, MailPreparesTheWorkbookAndSendsItOnce) {
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    baglam.ayarlar.MailHost = QStringLiteral("127.0.0.1:%1").arg(sunucu.port());
    baglam.ayarlar.MailAtan = "sevk@fabrika.com";
    baglam.ayarlar.MailCC = "muhasebe@fabrika.com";
    baglam.ayarlar.MailYazi = {"Sevk listesi ektedir.", "", "", "", ""};
    auto ekran = ac();
    int soruldu = 0;
    ekran->setMailSorusu([&](QWidget*, const QString& alici) {
        EXPECT_EQ(alici, "izmir@ayse.com");
        ++soruldu;
        return true;
    });
    QSignalSpy gonderildi(ekran.get(), &SevkDetayEkrani::mailGonderildi);
    ekran->mailAt();
    EXPECT_EQ(soruldu, 1);
    // The send runs beside the window: the button waits for its end and a
    // second press meanwhile does nothing.
    auto* dugme = bul<QPushButton>(ekran.get(), "btnMail");
    EXPECT_FALSE(dugme->isEnabled());
    ekran->mailAt();
    EXPECT_EQ(soruldu, 1);
    ASSERT_TRUE(gonderildi.wait(30000));
    EXPECT_TRUE(gonderildi[0][0].toBool());
    EXPECT_TRUE(dugme->isEnabled());
    const QString gecici = baglam.ayarlar.MailDosya;
    EXPECT_TRUE(QFileInfo(gecici).fileName().startsWith("uis")) << gecici.toStdString();
    EXPECT_TRUE(gecici.endsWith(".XLS"));
    EXPECT_EQ(baglam.mailAlici, "izmir@ayse.com");
    const QString kopya = klasor.dosya("Sevk/AYŞE TEKSTİL_12.xls");
    ASSERT_TRUE(QFileInfo::exists(kopya));
    EXPECT_EQ(DosyaIcerigi(kopya), DosyaIcerigi(gecici));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 1; }, 10000));
    const QJsonObject m = sunucu.mesaj(0, hata);
    ASSERT_FALSE(m.isEmpty()) << hata.toStdString();
    EXPECT_EQ(m.value("rcpt").toArray().toVariantList(),
              QVariantList({"izmir@ayse.com", "muhasebe@fabrika.com"}));
    EXPECT_EQ(m.value("subject").toString(), "AYŞE TEKSTİL Sevk No : 12");
    const QJsonArray ekler = m.value("ekler").toArray();
    ASSERT_EQ(ekler.size(), 1);
    EXPECT_EQ(ekler[0].toObject().value("ad").toString(), "AYŞE TEKSTİL_12.xls");
    EXPECT_EQ(QByteArray::fromBase64(ekler[0].toObject().value("veri").toString().toLatin1()),
              DosyaIcerigi(gecici));
    // The server stores a message before it answers, so a second message
    // would already be there.
    EXPECT_EQ(sunucu.mesajSayisi(), 1);
    GeciciSil(gecici);

    // Declined: prepared, nothing sent.
    ekran->setMailSorusu([](QWidget*, const QString&) { return false; });
    ekran->mailAt();
    EXPECT_NE(baglam.ayarlar.MailDosya, gecici);
    GeciciSil(baglam.ayarlar.MailDosya);
    EXPECT_EQ(sunucu.mesajSayisi(), 1);
}

TEST_F(SevkDetayEkraniTest, MailWithoutAUsableAddressPreparesNothing) {
    const struct { const char* mail; } durumlar[] = {{""}, {"a@b.c"}};
    for (const auto& d : durumlar) {
        vt.calistir("UPDATE Musteri SET Vd=?", {QString::fromUtf8(d.mail)});
        auto ekran = ac();
        ekran->setMailSorusu([](QWidget*, const QString&) {
            ADD_FAILURE() << "asked to send";
            return false;
        });
        ekran->mailAt();
        EXPECT_TRUE(baglam.ayarlar.MailDosya.isEmpty()) << d.mail;
        EXPECT_FALSE(QFileInfo::exists(klasor.dosya("Sevk"))) << d.mail;
    }
}

} // namespace
