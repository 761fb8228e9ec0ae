#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/devices/ptycifti.h"
#include "core/shipment/desenlicekilistesi.h"
#include "core/shipment/sevkortami.h"
#include "core/shipment/standartcekilistesi.h"
#include "core/util/bildirim.h"
#include "modalpencere.h"
#include "pdfkelimeleri.h"
#include "testortam.h"
#include "ui/shipment/desengruppenceresi.h"
#include "ui/shipment/girispaneli.h"
#include "ui/shipment/sevkiyatekrani.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SevkEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.gecerli());
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        MusteriEkle(vt, "Akın Tekstil", 12.5);
        StokaEkle(vt, "10000000001", "30");
        StokaEkle(vt, "10000000002", "60");
        StokaEkle(vt, "10000000003", "120");
        StokaEkle(vt, "20000000001", "45", "Başka Firma");
        b.programKlasoru = klasor.yol();
        b.programAdi = QStringLiteral("KuponTakip");
        b.veritabaniKlasoru = klasor.yol();
        b.veritabani = &vt;
        b.kullaniciAdi = QStringLiteral("Ayşe");
        b.ayarlar.Kopun = {25, 50, 75, 100};
        b.ayarlar.SesVer = false;
        b.ayarlar.BarPort = QStringLiteral("Com3");
        b.ayarlar.Com[2] = pty.yol();
        QObject::connect(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi, &alici,
                         [this](const QString& baslik, const QString& metin) {
                             bildirimler << baslik + u'|' + metin;
                         });
    }

    void Ac() {
        form = std::make_unique<SevkiyatEkrani>(b);
        form->setMusteriYuklemeSuresi(10);
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Musteri()->count() > 0; }, 5000));
    }

    QComboBox* Musteri() const { return form->findChild<QComboBox*>("ComboBox_Mus"); }
    QLineEdit* Barkod() const { return form->findChild<QLineEdit*>("Edit_Barkod"); }
    QPushButton* Kayit() const { return form->findChild<QPushButton*>("btnKayit"); }

    void Okut(const QByteArray& parca) {
        const int once = form->liste().sonNo();
        pty.yaz(parca);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->liste().sonNo() == once + 1; }, 5000))
            << parca.toStdString();
    }

    TestProgramKlasoru klasor;
    PtyCifti pty;
    Veritabani vt;
    UygulamaBaglami b;
    std::unique_ptr<SevkiyatEkrani> form;
    QObject alici;
    QStringList bildirimler;
};

TEST_F(SevkEkrani, SerialReaderScansThreeRollsAndTheSaveStoresThem) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    EXPECT_FALSE(Kayit()->isVisible());
    Okut("10000000001\r\n");
    Okut("10000000002\r\n");
    Okut("10000000003\r\n");
    EXPECT_EQ(form->sonOkunan(), "10000000003");
    EXPECT_TRUE(Kayit()->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>("lblKupon")->text(), "7");
    EXPECT_EQ(form->findChild<GirisPaneli*>("AdvColumnGrid1")->rowCount(), 3);

    Kayit()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 3);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 1);
    QSqlQuery c = vt.calistir("select Tutar, Aciklama from MCari");
    ASSERT_TRUE(c.next());
    EXPECT_DOUBLE_EQ(c.value(0).toDouble(), 87.5);
    EXPECT_EQ(c.value(1).toString(), "2 - göre Borç");
    EXPECT_EQ(b.siradakiSevkNo, 3);
    EXPECT_EQ(form->gunlukSayi(), 1);
}

// The shipment is stored, but neither the settings file (counters after the
// save and at closing) nor the save marker could be written: each is told.
TEST_F(SevkEkrani, CountersAndMarkerThatCannotBeWrittenAreTold) {
    ASSERT_TRUE(QDir().mkpath(b.ayarDosyasi() + "/dolu"));
    ASSERT_TRUE(QDir().mkpath(KayitIsareti(klasor.yol()).yol() + "/dolu"));
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    Kayit()->click();
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
    const auto baslik = [this](const QString& b) {
        return std::count_if(bildirimler.begin(), bildirimler.end(),
                             [&](const QString& n) { return n.startsWith(b + u'|'); });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return bildirimler.size() >= 4; }, 5000))
        << bildirimler.join(u'\n').toStdString();
    EXPECT_EQ(baslik("SEVK SAYACI YAZILAMADI"), 2) << "after the save and at closing";
    EXPECT_EQ(baslik("KAYIT IŞARETI YAZILAMADI"), 1);
    EXPECT_EQ(baslik("KAYIT IŞARETI SILINEMEDI"), 1);
}

TEST_F(SevkEkrani, ReaderChunksReplaceTheFieldAndOnlyAWholeChunkAdds) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    pty.yaz("100000");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Barkod()->text() == "100000"; }, 5000));
    pty.yaz("00001\r\n");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Barkod()->text() == "00001"; }, 5000));
    EXPECT_EQ(form->liste().sonNo(), 0);
}

TEST_F(SevkEkrani, KeyboardTakesDigitsAndTheEleventhAddsWithoutEnter) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Barkod()->setFocus();
    QTest::keyClicks(Barkod(), "1a0b0000000");
    EXPECT_EQ(Barkod()->text(), "100000000");
    QTest::keyClicks(Barkod(), "0");
    QTest::keyClick(Barkod(), Qt::Key_Return);
    // Ten characters and Enter: the length is wrong, nothing happens.
    EXPECT_EQ(Barkod()->text(), "1000000000");
    EXPECT_EQ(form->liste().sonNo(), 0);
    EXPECT_EQ(form->sonOkunan(), "");
    QTest::keyClicks(Barkod(), "1");
    EXPECT_EQ(form->liste().sonNo(), 1);
    EXPECT_EQ(Barkod()->text(), "");
}

TEST_F(SevkEkrani, RefusedScansTellWhyAndChangeNothing) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    form->findChild<QPushButton*>("btnMusteriKontrol")->click();
    for (const QByteArray& b :
         {QByteArray("10000000001"), QByteArray("99999999999"), QByteArray("20000000001")}) {
        Barkod()->setText(QString::fromLatin1(b));
        EXPECT_EQ(Barkod()->text(), "");
    }
    EXPECT_EQ(form->liste().sonNo(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return bildirimler.size() >= 3; }, 3000));
    EXPECT_EQ(bildirimler,
              QStringList({"10000000001|TOP OKUNMUS", "TOP NO HATA|99999999999 BULUNAMADI",
                           "MÜŞTERI SEÇIMI HATALI|Başka Firma OLMALI"}));
}

TEST_F(SevkEkrani, RollShippedElsewhereKeepsTheListAndAllowsAnotherSave) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    Okut("10000000002\r\n");
    vt.calistir("delete from Stok where Barkod='10000000002'");
    Kayit()->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 0);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 3);
    EXPECT_FALSE(form->liste().top(2).dahil);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !bildirimler.isEmpty(); }, 3000));
    EXPECT_TRUE(bildirimler.last().contains("10000000002"));
    auto* grid = form->findChild<GirisPaneli*>("AdvColumnGrid1");
    EXPECT_EQ(grid->item(1, GirisPaneli::Barkod)->background().color(), GirisPaneli::HataRengi);

    ASSERT_TRUE(Kayit()->isEnabled());
    Kayit()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 1);
}

TEST_F(SevkEkrani, ClosingAfterAReadAsksAndNoKeepsTheList) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    auto* kapat = form->findChild<QPushButton*>("btnKapat");
    ASSERT_TRUE(ModalPencereIle([&] { kapat->click(); },
                                [](QWidget* w) {
                                    auto* m = qobject_cast<QMessageBox*>(w);
                                    ASSERT_TRUE(m);
                                    EXPECT_TRUE(m->text().contains("Sevk Edilme den silinsin mi?"));
                                    m->button(QMessageBox::No)->click();
                                },
                                "QMessageBox"));
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(ModalPencereIle(
        [&] { kapat->click(); },
        [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); },
        "QMessageBox"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 4);
}

TEST_F(SevkEkrani, GeneralListIsReadBackFromTheScratchFile) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    Okut("10000000002\r\n");
    form->genelListeyiYazdir();
    EXPECT_EQ(DosyaIcerigi(klasor.dosya("Data/Data.xml")).count("<ROW "), 2);
    auto* izgara = form->findChild<QWidget*>("cxGrid1");
    ASSERT_TRUE(izgara);
    EXPECT_EQ(form->findChild<QTabWidget*>("PageControl1")->currentIndex(), 5);
}

TEST_F(SevkEkrani, PagesFollowTheRollsAndTheIncludeBoxDrivesTheTotals) {
    for (int i = 4; i <= 89; ++i)
        StokaEkle(vt, QString::number(10000000000LL + i), "30");
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    auto* sayfalar = form->findChild<QTabWidget*>("PageControl1");
    auto* liste2 = form->findChild<GirisPaneli*>("AdvColumnGrid2");
    EXPECT_FALSE(liste2->isVisibleTo(form.get()));
    for (int i = 1; i <= 45; ++i)
        Barkod()->setText(QString::number(10000000000LL + i));
    EXPECT_EQ(form->liste().sonNo(), 45);
    EXPECT_TRUE(liste2->isVisibleTo(form.get()));
    EXPECT_EQ(liste2->rowCount(), 1);
    EXPECT_EQ(liste2->item(0, GirisPaneli::Nm)->text(), "45");
    EXPECT_EQ(sayfalar->currentIndex(), 0);
    for (int i = 46; i <= 89; ++i)
        Barkod()->setText(QString::number(10000000000LL + i));
    EXPECT_EQ(sayfalar->currentIndex(), 1);
    EXPECT_EQ(form->findChild<GirisPaneli*>("AdvColumnGrid3")->rowCount(), 1);

    // Excluding roll 1 in list 1: out of the totals, row drawn orange.
    auto* liste1 = form->findChild<GirisPaneli*>("AdvColumnGrid1");
    liste1->item(0, GirisPaneli::X)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form->liste().top(1).dahil);
    EXPECT_EQ(form->findChild<QLabel*>("lblTopSayisi")->text(), "88");
    EXPECT_EQ(liste1->item(0, GirisPaneli::X)->text(), "N");
    EXPECT_EQ(liste1->item(0, GirisPaneli::Mt)->background().color(), GirisPaneli::DislaRengi);
    EXPECT_TRUE(Kayit()->isVisibleTo(form.get()));
    // A click in list 2 hides "&Kayıt" until the next recount.
    liste2->item(0, GirisPaneli::X)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Kayit()->isVisibleTo(form.get()));
    liste1->item(0, GirisPaneli::X)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Kayit()->isVisibleTo(form.get()));
    EXPECT_EQ(form->findChild<QLabel*>("lblTopSayisi")->text(), "88");
}

TEST_F(SevkEkrani, KeyboardReaderModeHasTheLockButton) {
    b.ayarlar.BarPort = QStringLiteral("USB");
    Ac();
    auto* kilit = form->findChild<QPushButton*>("Button_Bat");
    EXPECT_TRUE(kilit->isVisibleTo(form.get()));
    EXPECT_TRUE(kilit->isChecked());
    EXPECT_EQ(form->findChild<QLabel*>("lblDurum2")->text(), "USB");
    kilit->click();
    EXPECT_FALSE(Barkod()->isEnabled());
    kilit->click();
    EXPECT_TRUE(Barkod()->isEnabled());
}

// Totals of a long shipment must not push the window past a 1024-pixel screen.
TEST_F(SevkEkrani, LongTotalsKeepTheWindowWithinTheScreen) {
    Ac();
    for (const char* ad : {"lblMetraj", "lblKupon", "lblKg", "lblTopSayisi"})
        form->findChild<QLabel*>(ad)->setText(QStringLiteral("1234567.89"));
    form->findChild<QLabel*>("lblSonOkunan")->setText(QStringLiteral("12345678901234"));
    for (const char* ad : {"lblSonOkunanBaslik", "lblTopSayisiBaslik"})
        if (auto* e = form->findChild<QLabel*>(ad))
            e->show();
    EXPECT_LE(form->minimumSizeHint().width(), 1024);
    EXPECT_LE(form->sizeHint().width(), 1024);
}

// The boxes without a row label are found by name as well.
TEST_F(SevkEkrani, EntryBoxesHaveAccessibleNames) {
    Ac();
    EXPECT_EQ(Musteri()->accessibleName(), "Müşteri");
    EXPECT_EQ(Barkod()->accessibleName(), "Barkod");
    EXPECT_EQ(form->findChild<QLineEdit*>("Edit_Adres")->accessibleName(), "Sevk Adresi");
}

} // namespace

namespace {

// What the standard print handed over, copied before the report goes away.
struct Cikti {
    int adet = 0;
    bool hemen = false;
    StandartCekiListesi rapor;
};

void Yakala(SevkiyatEkrani& form, Cikti& c) {
    form.setRaporCikarici([&c](const SayfaliRapor& r, bool hemen) {
        ++c.adet;
        c.hemen = hemen;
        c.rapor = dynamic_cast<const StandartCekiListesi&>(r);
    });
}

} // namespace

TEST_F(SevkEkrani, StandardListCarriesTheIncludedRollsAndFollowsRaporYazdir) {
    StokaEkle(vt, "10000000004", "15", "Akın Tekstil", "0", "Ç-2", "Mavi");
    b.ayarlar.SevkBaslik = QStringLiteral("VOSKAR");
    b.ayarlar.RaporYazdir = false;
    Ac();
    Cikti c;
    Yakala(*form, c);
    auto* yazdir = form->findChild<QPushButton*>("btnYazdir");
    auto* dYazdir = form->findChild<QPushButton*>("btnDYazdir");
    EXPECT_FALSE(yazdir->isVisibleTo(form.get()));
    // Without a customer nothing is printed.
    Barkod()->setText("10000000001");
    form->standartCekiyiYazdir();
    EXPECT_EQ(c.adet, 0);

    Musteri()->setEditText("Akın Tekstil");
    for (const char* barkod : {"10000000002", "10000000003", "10000000004"})
        Barkod()->setText(QString::fromLatin1(barkod));
    EXPECT_TRUE(yazdir->isVisibleTo(form.get()));
    EXPECT_FALSE(dYazdir->isVisibleTo(form.get()));
    // The excluded roll is left out and the numbers close up.
    form->findChild<GirisPaneli*>("AdvColumnGrid1")
        ->item(1, GirisPaneli::X)
        ->setCheckState(Qt::Unchecked);
    yazdir->click();
    ASSERT_EQ(c.adet, 1);
    EXPECT_FALSE(c.hemen) << "RaporYazdir off opens the preview";
    const StandartCekiListesi& r = c.rapor;
    EXPECT_EQ(r.satirSayisi, 44);
    EXPECT_EQ(r.musteri, "Akın Tekstil");
    EXPECT_EQ(r.gonderen, "VOSKAR");
    EXPECT_EQ(r.adres, "Adres 1");
    EXPECT_EQ(r.sevkNo, QString::number(b.siradakiSevkNo));
    EXPECT_EQ(r.topSayisi, "2");
    EXPECT_EQ(r.metre, form->findChild<QLabel*>("lblMetraj")->text() + " Mt.");
    EXPECT_EQ(r.yarilar[0].desen.mid(0, 3), (QStringList{"D-1", "Ç-2", " "}));
    EXPECT_EQ(r.yarilar[0].no[2], "3");
    EXPECT_EQ(r.yarilar[0].kg[0], "7.30");
    EXPECT_EQ(r.yarilar[0].kg[1], " ") << "a zero weight prints blank";
    EXPECT_EQ(r.yarilar[1].no[0], "45");

    b.ayarlar.RaporYazdir = true;
    yazdir->click();
    EXPECT_TRUE(c.hemen);
}

// The number on the screen, on the packing list and in the database is one:
// on an empty table, after 40 and after the reset put the counter back to 1.
TEST_F(SevkEkrani, TheNumberShownPrintedAndStoredIsOne) {
    struct Durum {
        const char* ad;
        qint64 enBuyuk; // 0: empty Sevk
        qint64 sayac;   // the counter after login or reset
        qint64 beklenen;
    };
    const Durum durumlar[] = {
        {"empty", 0, 0, 2}, {"M = 40", 40, 0, 41}, {"after the reset", 0, 1, 2}};
    for (const Durum& d : durumlar) {
        vt.calistir("delete from Sevk");
        vt.calistir("delete from MCari");
        vt.calistir("delete from Stok");
        StokaEkle(vt, "10000000001", "30");
        if (d.enBuyuk > 0)
            vt.calistir("Insert into Sevk(SevkNo) Values(?)", {d.enBuyuk});
        b.siradakiSevkNo = d.sayac;
        Ac();
        const QString no = QString::number(d.beklenen);
        EXPECT_EQ(form->findChild<QLabel*>("lblGirisBasligi")->text(), " Sevk No : " + no) << d.ad;
        Cikti c;
        const QString pdf = klasor.dosya(QStringLiteral("ceki%1.pdf").arg(d.beklenen));
        form->setRaporCikarici([&c, &pdf](const SayfaliRapor& r, bool) {
            ++c.adet;
            c.rapor = dynamic_cast<const StandartCekiListesi&>(r);
            QPdfWriter yazici(pdf);
            r.ciz(yazici);
        });
        Musteri()->setEditText("Akın Tekstil");
        Barkod()->setText("10000000001");
        form->findChild<QPushButton*>("btnYazdir")->click();
        ASSERT_EQ(c.adet, 1) << d.ad;
        EXPECT_EQ(c.rapor.sevkNo, no) << d.ad;
        QStringList kelimeler;
        for (const PdfKelime& k : PdfKelimeleri(pdf))
            kelimeler << k.metin;
        // The list also prints row numbers, so read the number after its caption.
        const qsizetype basliktan = kelimeler.indexOf(":", kelimeler.indexOf("SEVK") + 1);
        ASSERT_GT(basliktan, 0) << d.ad << kelimeler.join(' ').toStdString();
        EXPECT_EQ(kelimeler.value(basliktan + 1), no) << d.ad << kelimeler.join(' ').toStdString();
        Kayit()->click();
        ASSERT_FALSE(form->isVisible()) << d.ad;
        QSqlQuery q = vt.calistir("select SevkNo from Sevk where Firma=?", {"Akın Tekstil"});
        ASSERT_TRUE(q.next()) << d.ad;
        EXPECT_EQ(q.value(0).toLongLong(), d.beklenen) << d.ad;
        QSqlQuery m = vt.calistir("select Aciklama from MCari");
        ASSERT_TRUE(m.next()) << d.ad;
        EXPECT_EQ(m.value(0).toString(), no + " - göre Borç") << d.ad;
        EXPECT_TRUE(QFileInfo::exists(klasor.dosya("Sevk/" + no + ".csv"))) << d.ad;
    }
}

// Another station saved under the printed number: the operator is told with
// both numbers before anything is stored and must print again.
TEST_F(SevkEkrani, ANumberTakenAfterThePrintIsToldAndNeedsANewPrint) {
    Ac();
    Cikti c;
    Yakala(*form, c);
    Musteri()->setEditText("Akın Tekstil");
    Barkod()->setText("10000000001");
    form->findChild<QPushButton*>("btnYazdir")->click();
    ASSERT_EQ(c.rapor.sevkNo, "2");
    vt.calistir("Insert into Sevk(SevkNo) Values(2)"); // the other station's save

    QString mesaj;
    const auto oku = [&mesaj](QWidget* w) {
        mesaj = static_cast<QMessageBox*>(w)->text();
        static_cast<QMessageBox*>(w)->accept();
    };
    ASSERT_TRUE(ModalPencereIle([&] { Kayit()->click(); }, oku, "QMessageBox"));
    EXPECT_TRUE(mesaj.contains("Sevk No 2 ") && mesaj.contains(" 3 ")) << mesaj.toStdString();
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 4);
    EXPECT_EQ(form->findChild<QLabel*>("lblGirisBasligi")->text(), " Sevk No : 3");
    // No save before the list is printed again.
    ASSERT_TRUE(ModalPencereIle([&] { Kayit()->click(); }, oku, "QMessageBox"));
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);

    form->findChild<QPushButton*>("btnYazdir")->click();
    EXPECT_EQ(c.rapor.sevkNo, "3");
    Kayit()->click();
    EXPECT_FALSE(form->isVisible());
    QSqlQuery q = vt.calistir("select SevkNo from Sevk where Firma=?", {"Akın Tekstil"});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(SevkEkrani, MoreThan440RollsAreRefusedForTheStandardList) {
    vt.calistir("delete from Stok");
    for (int i = 1; i <= 441; ++i)
        StokaEkle(vt, QString::number(30000000000LL + i), "10");
    Ac();
    Cikti c;
    Yakala(*form, c);
    Musteri()->setEditText("Akın Tekstil");
    for (int i = 1; i <= 441; ++i)
        Barkod()->setText(QString::number(30000000000LL + i));
    ASSERT_EQ(form->liste().sonNo(), 441);
    form->standartCekiyiYazdir();
    EXPECT_EQ(c.adet, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return bildirimler.contains("| 440 Top dan FAZLA Top Ekleyemezsiniz."); }, 3000));
    // One roll fewer prints five pages.
    form->findChild<GirisPaneli*>("AdvColumnGrid1")
        ->item(0, GirisPaneli::X)
        ->setCheckState(Qt::Unchecked);
    form->standartCekiyiYazdir();
    ASSERT_EQ(c.adet, 1);
    EXPECT_EQ(c.rapor.satirSayisi, 220);
    EXPECT_EQ(c.rapor.yarilar[1].no.back(), "440");
}

TEST_F(SevkEkrani, PatternGroupedListOpensTheDialogWithTheIncludedRolls) {
    StokaEkle(vt, "10000000004", "15", "Akın Tekstil", "1", "Ç-2", "Mavi");
    b.ayarlar.CekiListesi = true;
    b.ayarlar.Sol[1] = QStringLiteral("RENK");
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    for (const char* barkod : {"10000000001", "10000000004", "10000000002"})
        Barkod()->setText(QString::fromLatin1(barkod));
    auto* dYazdir = form->findChild<QPushButton*>("btnDYazdir");
    EXPECT_TRUE(dYazdir->isVisibleTo(form.get()));
    EXPECT_FALSE(form->findChild<QPushButton*>("btnYazdir")->isVisibleTo(form.get()));
    QList<DesenliCekiListesi> basilan;
    const bool acildi = ModalPencereIle(
        [&] { dYazdir->click(); },
        [&](QWidget* w) {
            auto* d = static_cast<DesenGrupPenceresi*>(w);
            d->setYazdirici([&](const DesenliCekiListesi& r) { basilan.append(r); });
            auto* ceki = d->findChild<QPushButton*>("btnCekiListe");
            ASSERT_TRUE(QTest::qWaitFor([ceki] { return ceki->isEnabled(); }, 5000));
            ceki->click();
        },
        "DesenGrupPenceresi");
    ASSERT_TRUE(acildi);
    ASSERT_EQ(basilan.size(), 1);
    const DesenliCekiListesi& r = basilan.front();
    EXPECT_EQ(r.bloklar[0].desen, "D-1");
    EXPECT_EQ(r.bloklar[0].no, (QStringList{"1", "2"}));
    EXPECT_EQ(r.bloklar[1].desen, "Ç-2");
    EXPECT_EQ(r.bloklar[1].no, (QStringList{"1", " "}));
    EXPECT_EQ(r.varyantBasligi, "RENK");
    EXPECT_EQ(r.topSayisi, " 3");
    EXPECT_EQ(r.musteri, "  Akın Tekstil");
}

TEST_F(SevkEkrani, PatternGroupedListNeedsAnIncludedRoll) {
    b.ayarlar.CekiListesi = true;
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Barkod()->setText("10000000001");
    form->findChild<GirisPaneli*>("AdvColumnGrid1")
        ->item(0, GirisPaneli::X)
        ->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ModalPencereIle([&] { form->desenliCekiyiAc(); }, [](QWidget*) {},
                                 "DesenGrupPenceresi", 1000))
        << "no dialog without an included roll";
    auto* vos = form->findChild<ZamanliBildirim*>();
    ASSERT_TRUE(vos && vos->gorunurMu());
    EXPECT_EQ(vos->pencere()->findChild<QLabel*>("lblBaslik")->text(), "Listeden Urun Secilmemis.");
}

TEST_F(SevkEkrani, GeneralListExportsFollowTheFileNameRules) {
    Ac();
    Musteri()->setEditText("Akın Tekstil");
    Okut("10000000001\r\n");
    Okut("10000000002\r\n");
    form->genelListeyiYazdir();
    struct Durum {
        bool xls;
        QString secilen;
        QString yazilan; // empty: refused
    };
    const QString t = klasor.dosya("Temp/");
    const QList<Durum> durumlar{
        {true, t + "liste", t + "liste.xls"},
        {true, t + "liste2.xls", t + "liste2.xls"},
        {false, t + "sayfa", t + "sayfa.html"},
        // The extension is added once, as on every other screen.
        {false, t + "sayfa2.html", t + "sayfa2.html"},
        {true, t + " ", {}},
        {false, t, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.secilen.toStdString());
        QString klasorAdi;
        QStringList acilan;
        bildirimler.clear();
        form->setDosyaSecici([&](QWidget*, const QString& k, const QString&, const QString&) {
            klasorAdi = k;
            return std::optional<QString>(d.secilen);
        });
        form->setDosyaAcici([&](const QString& yol) { acilan << yol; });
        if (d.xls)
            form->findChild<QPushButton*>("btnExcel")->click();
        else
            form->findChild<QPushButton*>("btnHtml")->click();
        EXPECT_EQ(QDir(klasorAdi), QDir(klasor.dosya("Temp")));
        if (d.yazilan.isEmpty()) {
            EXPECT_TRUE(acilan.isEmpty());
            ASSERT_TRUE(QTest::qWaitFor([this] { return !bildirimler.isEmpty(); }, 3000));
            EXPECT_EQ(bildirimler.front(), d.xls ? "HATA|Kayit Edilmedi\rDosya Adi Hatali"
                                                 : "HATA|Kayit Edilemedi\rDosya Adi Hatali");
            continue;
        }
        EXPECT_EQ(acilan, QStringList{d.yazilan});
        EXPECT_TRUE(QFileInfo(d.yazilan).size() > 0);
    }
    EXPECT_TRUE(DosyaIcerigi(t + "sayfa.html").contains("10000000002"));
    // Cancelling writes nothing.
    form->setDosyaSecici(
        [](QWidget*, const QString&, const QString&, const QString&) { return std::nullopt; });
    const int once = int(QDir(t).entryList(QDir::Files).size());
    form->findChild<QPushButton*>("btnExcel")->click();
    EXPECT_EQ(QDir(t).entryList(QDir::Files).size(), once);
}
