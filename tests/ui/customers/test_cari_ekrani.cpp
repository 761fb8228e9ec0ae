// The ledger screen on a real SQLite file: reloads and balances, payments,
// deleting an entry, the exports and the print preview.
#include "core/customers/caritablomodeli.h"
#include "core/db/veritabani.h"
#include "core/grid/izgaragruplari.h"
#include "modalpencere.h"
#include "pythonokuyucu.h"
#include "testortam.h"
#include "ui/customers/cariekrani.h"
#include "ui/customers/nakithareketipenceresi.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CariEkraniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        for (const char* ad : {"AYŞE TEKSTİL", "Bora"})
            vt.calistir("INSERT INTO Musteri (Ad,Active) VALUES (?,1)", {QString::fromUtf8(ad)});
        vt.calistir("INSERT INTO Musteri (Ad,Active) VALUES ('Eski',0)");
        sevkBorcu(7, "AYŞE TEKSTİL", 100);
        sevkBorcu(8, "Bora", 1200.5);
    }
    // A charge as the shipment save writes it.
    void sevkBorcu(int sevkNo, const QString& firma, double tutar) {
        vt.calistir("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi,Aciklama,"
                    "Kulanici) Values(?,?,?,?,?,?,?,?)",
                    {firma, sevkNo, 8, 12.5, tutar, 3,
                     QString::number(sevkNo) + QStringLiteral(" - göre Borç"), "Ali"});
    }
    qint64 sayi() {
        QSqlQuery q = vt.calistir("select count(*) from MCari");
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    template <typename T> T* bul(const char* ad) {
        T* w = ekran->findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }
    QString baslik() { return bul<QLabel>("lblBakiyeBasligi")->text(); }
    QString bakiye() { return bul<QLabel>("lblBakiye")->text(); }
    void ac() {
        ekran = std::make_unique<CariEkrani>(vt, "Veli", klasor.yol());
        ekran->show();
        izgara = bul<VeriIzgarasi>("izgaraCari");
        ASSERT_TRUE(QTest::qWaitFor([&] { return bakiye() != "-"; }, 5000));
    }
    void firmaSec(const QString& ad) { bul<QComboBox>("cmbFirma")->setCurrentText(ad); }
    // Pays through the cash movement window; the texts are typed in order and
    // "Kayıt" clicked after each; returns whether the window took one.
    bool ode(bool al, const QStringList& tutarlar) {
        bool kaydedildi = false;
        const bool acildi = ModalPencereIle(
            [&] { ekran->odemeTiklandi(); },
            [&](QWidget* w) {
                auto* para = static_cast<NakitHareketiPenceresi*>(w);
                para->findChild<QRadioButton*>(al ? "rbParaAl" : "rbParaVer")->setChecked(true);
                para->findChild<QLineEdit*>("edtAciklama")->setText("elden");
                for (const QString& t : tutarlar) {
                    para->findChild<QLineEdit*>("edtTutar")->setText(t);
                    para->findChild<QPushButton*>("btnKayit")->click();
                    if (!para->isVisible()) {
                        kaydedildi = true;
                        return;
                    }
                    EXPECT_TRUE(para->findChild<ZamanliBildirim*>("bildirim")->gorunurMu())
                        << t.toStdString();
                }
                para->reject();
            },
            "NakitHareketiPenceresi", 10000);
        EXPECT_TRUE(acildi);
        return kaydedildi;
    }
    int satir(const QString& aciklama) {
        const auto* model = static_cast<const CariTabloModeli*>(izgara->model());
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->kayit(r)->aciklama == aciklama)
                return r;
        return -1;
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    std::unique_ptr<CariEkrani> ekran;
    VeriIzgarasi* izgara = nullptr;
};

TEST_F(CariEkraniTest, ReloadsShowBalancesFootersAndTheCustomerList) {
    ac();
    EXPECT_EQ(ekran->windowTitle(), "CARI HESAP");
    EXPECT_EQ(bul<QComboBox>("cmbFirma")->accessibleName(), "Firma") << "named after its label";
    EXPECT_EQ(baslik(), "Toplam Borç :");
    EXPECT_EQ(bakiye(), "1.300,50");
    EXPECT_FALSE(bul<QPushButton>("btnTumListe")->isEnabled());
    EXPECT_EQ(izgara->gruplar()->rowCount(), 2);
    EXPECT_EQ(izgara->altToplam(CariTabloModeli::FirmaAd), "2 Kayıt");
    EXPECT_EQ(izgara->altToplam(CariTabloModeli::Borc), "1300.5");
    EXPECT_EQ(izgara->altToplam(CariTabloModeli::Odenen), ""); // "#.##" writes no digit for 0
    auto* firma = bul<QComboBox>("cmbFirma");
    QStringList adlar;
    for (int i = 0; i < firma->count(); ++i)
        adlar << firma->itemText(i);
    EXPECT_EQ(adlar, (QStringList{"AYŞE TEKSTİL", "Bora"}));

    firmaSec("AYŞE TEKSTİL");
    EXPECT_EQ(bakiye(), "100");
    EXPECT_TRUE(bul<QPushButton>("btnTumListe")->isEnabled());
    EXPECT_EQ(izgara->gruplar()->rowCount(), 1);
    firmaSec("Kimse"); // typed, no entries: "0" under the last caption
    EXPECT_EQ(baslik(), "Toplam Borç :");
    EXPECT_EQ(bakiye(), "0");

    bul<QPushButton>("btnTumListe")->click();
    EXPECT_EQ(firma->currentText(), "");
    EXPECT_EQ(bakiye(), "1.300,50");
    EXPECT_FALSE(bul<QPushButton>("btnTumListe")->isEnabled());
}

TEST_F(CariEkraniTest, PaymentsMoveTheBalanceAndBadAmountsStoreNothing) {
    ac();
    // No customer: a notice, no window.
    ekran->odemeTiklandi();
    EXPECT_TRUE(bul<ZamanliBildirim>("bildirim")->gorunurMu());

    firmaSec("AYŞE TEKSTİL");
    const qint64 once = sayi();
    EXPECT_FALSE(ode(true, {"abc", "12,5,0", "0", "0,00", "1e5", " "}));
    EXPECT_EQ(sayi(), once);

    const struct {
        bool al;
        const char* tutar;
        const char* baslik;
        const char* bakiye;
    } adimlar[] = {
        {true, "40", "Toplam Borç :", "60"},
        {true, "60", "Toplam Alınacak Para :", "0"},
        {false, "25", "Toplam Borç :", "25"},
        {true, "1.234,5", "", ""}, // refused: not one decimal mark
        {true, "1234,5", "Toplam Alınacak Para :", "-1.209,50"},
    };
    for (const auto& a : adimlar) {
        const bool kaydedildi = ode(a.al, {a.tutar});
        EXPECT_EQ(kaydedildi, *a.baslik != 0) << a.tutar;
        if (kaydedildi) {
            EXPECT_EQ(baslik(), a.baslik) << a.tutar;
            EXPECT_EQ(bakiye(), a.bakiye) << a.tutar;
        }
    }
    QSqlQuery q = vt.calistir(
        "select Tutar, ATutar, GC, Kulanici, Aciklama from MCari where FirmaAd=? order by Id",
        {QStringLiteral("AYŞE TEKSTİL")});
    QStringList satirlar;
    while (q.next())
        satirlar << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString()}
                        .join('|');
    EXPECT_EQ(satirlar,
              (QStringList{"100||0|Ali|7 - göre Borç", "0|40|1|Veli|elden", "0|60|1|Veli|elden",
                           "25|0|0|Veli|elden", "0|1234.5|1|Veli|elden"}));
}

// The amount box refuses letters as they are typed; boxes are named after
// their captions, the customer's name is read as itself.
TEST_F(CariEkraniTest, PaymentWindowTakesOnlyAmountsAndNamesItsBoxes) {
    ac();
    firmaSec("AYŞE TEKSTİL");
    ASSERT_TRUE(ModalPencereIle(
        [&] { ekran->odemeTiklandi(); },
        [&](QWidget* w) {
            auto* tutar = w->findChild<QLineEdit*>("edtTutar");
            tutar->clear();
            QTest::keyClicks(tutar, "1a2b,5x0-");
            EXPECT_EQ(tutar->text(), "12,50");
            auto* musteri = w->findChild<QLabel*>("lblMusteri");
            EXPECT_EQ(musteri->text(), "AYŞE TEKSTİL");
            EXPECT_NE(musteri->accessibleName(), "MÜŞTERİ ADI");
            EXPECT_EQ(w->findChild<QLineEdit*>("edtAciklama")->accessibleName(), "AÇIKLAMA");
            EXPECT_EQ(tutar->accessibleName(), "Müşteriden Alınan Para");
            w->findChild<QRadioButton*>("rbParaVer")->setChecked(true);
            EXPECT_EQ(tutar->accessibleName(), "Müşteriye Verilen Para");
            static_cast<QDialog*>(w)->reject();
        },
        "NakitHareketiPenceresi", 10000));
}

TEST_F(CariEkraniTest, DeletingAsksFirstAndRemovesTheChosenIdOnly) {
    sevkBorcu(9, "Bora", 5);
    ac();
    ekran->silTiklandi(); // nothing chosen: a notice, nothing deleted
    EXPECT_EQ(sayi(), 3);

    izgara->setGecerliSatir(satir("8 - göre Borç"));
    const qint64 id = ekran->seciliId();
    auto dikkat = [&](const char* dugme) {
        return ModalPencereIle([&] { ekran->silTiklandi(); },
                               [&](QWidget* w) {
                                   for (QPushButton* b : w->findChildren<QPushButton*>())
                                       if (b->text().remove(u'&') == dugme)
                                           b->click();
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(dikkat("Kapat"));
    EXPECT_EQ(sayi(), 3);
    ASSERT_TRUE(dikkat("Sil"));
    EXPECT_EQ(sayi(), 2);
    EXPECT_FALSE(vt.calistir("select 1 from MCari where Id=?", {id}).next());
    EXPECT_EQ(satir("9 - göre Borç") >= 0, true);
    EXPECT_FALSE(bul<QPushButton>("btnTumListe")->isEnabled()); // a full reload

    // The right-click entry asks Yes/No and reloads the selection.
    firmaSec("Bora");
    izgara->setGecerliSatir(satir("9 - göre Borç"));
    auto soru = [&](QMessageBox::StandardButton cevap) {
        return ModalPencereIle([&] { ekran->sagTikSil(); },
                               [&](QWidget* w) {
                                   auto* kutu = static_cast<QMessageBox*>(w);
                                   EXPECT_TRUE(
                                       kutu->text().contains(" Silinmesini Ister misiniz?"));
                                   kutu->button(cevap)->click();
                               },
                               "QMessageBox", 10000);
    };
    ASSERT_TRUE(soru(QMessageBox::No));
    EXPECT_EQ(sayi(), 2);
    ASSERT_TRUE(soru(QMessageBox::Yes));
    EXPECT_EQ(sayi(), 1);
    EXPECT_EQ(bakiye(), "0");
    EXPECT_TRUE(bul<QPushButton>("btnTumListe")->isEnabled()); // a selection reload
}

// Every row of every sheet as texts; numbers marked with '#'.
TEST_F(CariEkraniTest, ExportsNameTheFilesAndWriteTheLedger) {
    ac();
    firmaSec("Bora");
    QStringList onerilen;
    QStringList acilan;
    ekran->setDosyaAcici([&](const QString& yol) { acilan << yol; });
    ekran->setDosyaSecici([&](QWidget*, const QString& klasorYolu, const QString&,
                              const QString& ad) -> std::optional<QString> {
        onerilen << ad;
        return QDir(klasorYolu).filePath("cari");
    });
    ekran->disaAktar(CariEkrani::DosyaTuru::Xls);
    ekran->disaAktar(CariEkrani::DosyaTuru::Pdf);
    const QString gun = QDate::currentDate().toString("dd_MM_yyyy");
    EXPECT_EQ(onerilen, (QStringList{"Bora_CARI_RAPOR_" + gun, "Bora_CARI_RAPOR_" + gun}));
    const QString xls = klasor.dosya("Temp/cari.xls");
    const QString pdf = klasor.dosya("Temp/cari.pdf");
    EXPECT_EQ(acilan, (QStringList{xls, pdf}));
    EXPECT_EQ(ekran->windowTitle(), "CARI HESAP");

    QString hata;
    const auto okunan = PythonOkuyucu::oku(PythonOkuyucu::XlsBetigi, xls, "xlrd", hata);
    ASSERT_TRUE(okunan) << hata.toStdString();
    const QJsonArray satirlar = okunan->value("rows").toArray();
    ASSERT_GE(satirlar.size(), 2);
    const QJsonArray baslik = satirlar[0].toArray();
    const QJsonArray ilk = satirlar[1].toArray();
    ASSERT_GT(baslik.size(), CariTabloModeli::Borc);
    EXPECT_EQ(baslik[CariTabloModeli::Borc].toString(), "Borç Para");
    EXPECT_EQ(ilk[CariTabloModeli::FirmaAd].toString(), "Bora");
    EXPECT_EQ(ilk[CariTabloModeli::Aciklama].toString(), "8 - göre Borç");

    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(metin.contains("Bora CARI RAPORU")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("Toplam Borç : 1.200,50")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("8 - göre Borç")) << metin.toStdString();

    bul<QPushButton>("btnTumListe")->click();
    onerilen.clear();
    ekran->setDosyaSecici(
        [&](QWidget*, const QString&, const QString&, const QString& ad) -> std::optional<QString> {
            onerilen << ad;
            return std::nullopt; // cancelled: nothing written
        });
    ekran->disaAktar(CariEkrani::DosyaTuru::Html);
    EXPECT_EQ(onerilen, QStringList{"GENEL_CARI_RAPOR_" + gun});
    EXPECT_EQ(acilan.size(), 2);

    // Every customer's rows, under the window's own caption.
    const QString html = klasor.dosya("genel.html");
    ekran->setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(klasor.dosya("genel"));
    });
    ekran->disaAktar(CariEkrani::DosyaTuru::Html);
    ASSERT_EQ(acilan.size(), 3);
    EXPECT_EQ(acilan.last(), html);
    const QString sayfa = QString::fromUtf8(DosyaIcerigi(html));
    EXPECT_TRUE(sayfa.contains("<title>CARI HESAP</title>")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("AYŞE TEKSTİL") && sayfa.contains("8 - göre Borç"));
}

TEST_F(CariEkraniTest, PrintPreviewIsTheScreenOnALandscapeA4) {
    ac();
    const QString pdf = klasor.dosya("onizleme.pdf");
    bool gosterildi = false;
    ekran->setOnizlemeGosterici(
        [&](QWidget*, QPrinter& yazici, const std::function<void(QPrinter*)>& ciz) {
            gosterildi = true;
            EXPECT_EQ(yazici.pageLayout().orientation(), QPageLayout::Landscape);
            EXPECT_EQ(yazici.pageLayout().pageSize().id(), QPageSize::A4);
            yazici.setOutputFormat(QPrinter::PdfFormat);
            yazici.setOutputFileName(pdf);
            ciz(&yazici);
        });
    bul<QPushButton>("btnYazdir")->click();
    ASSERT_TRUE(gosterildi);
    QProcess p;
    p.start("pdfinfo", {pdf});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString bilgi = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(bilgi.contains("Pages:           1")) << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QRegularExpression(R"(Page size:\s+(841\.\d+|842) x 595)")))
        << bilgi.toStdString();
    // The screen's picture spans the printable width (277 mm): its horizontal
    // resolution is its width in pixels over that width in inches.
    p.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(satirlar.size(), 3);
    const QStringList alanlar = satirlar[2].simplified().split(u' ');
    ASSERT_GE(alanlar.size(), 14) << satirlar[2].toStdString();
    const double ppi = alanlar[12].toDouble();
    EXPECT_NEAR(ppi, ekran->grab().width() / (277 / 25.4), 1.5) << satirlar[2].toStdString();
}

} // namespace
