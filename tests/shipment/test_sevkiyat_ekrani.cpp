#include "config/uygulamabaglami.h"
#include "devices/ptycifti.h"
#include "modalpencere.h"
#include "sevkortami.h"
#include "shipment/formsevk.h"
#include "shipment/girispaneli.h"
#include "testortam.h"
#include "util/bildirim.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
        form = std::make_unique<TFormSevk>(b);
        form->setMusteriYuklemeSuresi(10);
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Musteri()->count() > 0; }, 5000));
    }

    QComboBox* Musteri() const { return form->findChild<QComboBox*>("ComboBox_Mus"); }
    QLineEdit* Barkod() const { return form->findChild<QLineEdit*>("Edit_Barkod"); }
    QPushButton* Kayit() const { return form->findChild<QPushButton*>("AdvGlowButton2"); }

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
    std::unique_ptr<TFormSevk> form;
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
    auto* kapat = form->findChild<QPushButton*>("AdvGlowButton1");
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
    form->AdvGlowButton3Click();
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

} // namespace
