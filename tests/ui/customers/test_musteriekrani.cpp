#include "core/config/ayarlar.h"
#include "core/db/veritabani.h"
#include "core/util/bildirim.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/customers/musteriekrani.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MusFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        form = std::make_unique<MusteriEkrani>(vt);
        form->show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sayiMetni("lblMusteriSayisi").endsWith(": 0"); }, 3000));
    }

    QWidget* sayfa(const char* ad) { return form->findChild<QWidget*>(QLatin1String(ad)); }
    template <typename T> T* bul(const char* sayfaAdi, const char* ad) {
        return sayfa(sayfaAdi)->findChild<T*>(QLatin1String(ad));
    }
    QString sayiMetni(const char* ad) {
        return form->findChild<QLabel*>(QLatin1String(ad))->text();
    }
    QStringList ogeler(QComboBox* kutu) {
        QStringList l;
        for (int i = 0; i < kutu->count(); ++i)
            l << kutu->itemText(i);
        return l;
    }
    TestProgramKlasoru klasor;
    Veritabani vt;
    std::unique_ptr<MusteriEkrani> form;
};

TEST_F(MusFormTest, EntryBoxesAreNamedAfterTheirRowLabels) {
    const struct {
        const char* sayfa;
        const char* ad;
        const char* nesne;
    } kutular[] = {
        {"MusteriSayfasi", "Müşteri Adı", "edtAd"},
        {"MusteriSayfasi", "Kupon Birim Fiyat", "edtBirimFiyat"},
        {"DesenSayfasi", "Müşteri Desen Kodu", "edtKod"},
        {"DesenSayfasi", "Varyantı", "edtVaryant"},
    };
    for (const auto& k : kutular) {
        QWidget* bulunan = nullptr;
        for (QWidget* w : sayfa(k.sayfa)->findChildren<QWidget*>())
            if (w->accessibleName() == QString::fromUtf8(k.ad))
                bulunan = w;
        ASSERT_NE(bulunan, nullptr) << k.ad;
        EXPECT_EQ(bulunan->objectName(), k.nesne);
    }
}

TEST_F(MusFormTest, CustomerAndPatternRoundTrip) {
    auto* ad = bul<QLineEdit>("MusteriSayfasi", "edtAd");
    form->activateWindow();
    ad->setFocus();
    ad->setText(QStringLiteral("Akın Tekstil"));
    QTest::keyClick(ad, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), bul<QLineEdit>("MusteriSayfasi", "edtAdres"))
        << "Enter moves on to the next field";
    bul<QLineEdit>("MusteriSayfasi", "edtBirimFiyat")->setText("2,75");
    bul<QPushButton>("MusteriSayfasi", "btnEkle")->click();

    EXPECT_EQ(sayiMetni("lblMusteriSayisi"), "Tanimli Musteri Sayisi : 1");
    auto* tablo = bul<QTableView>("MusteriSayfasi", "tblMusteriler");
    EXPECT_EQ(tablo->model()->index(0, 1).data().toString(), "Akın Tekstil");
    EXPECT_EQ(tablo->model()->index(0, 4).data().toString(), "2.75");
    EXPECT_TRUE(ad->text().isEmpty()) << "fields are emptied after a save";
    EXPECT_EQ(ogeler(bul<QComboBox>("MusteriSayfasi", "cmbMusteriAdi")),
              QStringList{"Akın Tekstil"});
    auto* musteri = bul<QComboBox>("DesenSayfasi", "cmbMusteri");
    EXPECT_EQ(ogeler(musteri), QStringList{"Akın Tekstil"});

    musteri->setCurrentIndex(0);
    bul<QLineEdit>("DesenSayfasi", "edtKod")->setText("D-101");
    bul<QLineEdit>("DesenSayfasi", "edtDesenAd")->setText("Çizgili");
    bul<QLineEdit>("DesenSayfasi", "edtVaryant")->setText("Lacivert");
    bul<QPushButton>("DesenSayfasi", "btnEkle")->click();
    EXPECT_EQ(sayiMetni("lblDesenSayisi"), "Tanimli Desen Sayisi : 1");
    auto* kodlar = bul<QComboBox>("DesenSayfasi", "cmbDesenKodu");
    EXPECT_EQ(ogeler(kodlar), QStringList{"D-101"});

    kodlar->setEditText("D-101");
    ASSERT_TRUE(ModalPencereIle(
        [&] { bul<QPushButton>("DesenSayfasi", "btnSil")->click(); },
        [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); },
        "QMessageBox"));
    EXPECT_EQ(sayiMetni("lblDesenSayisi"), "Tanimli Desen Sayisi : 0");
    EXPECT_EQ(bul<QTableView>("DesenSayfasi", "tblDesenler")->model()->rowCount(), 1)
        << "an empty grid keeps one empty row";
}

class MusFormDoluTest : public MusFormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        for (const auto& m : kMusteriler)
            vt.calistir("Insert into Musteri(Ad,Adres,Vd,BirimFiyat,Tel,Yet) Values(?,?,?,?,?,?)",
                        {m[0], m[1], m[2], "1.5", "02125550000", m[3]});
        vt.calistir("Insert into Desen(MusteriAd,Kod,DesenAd,Varyant) Values(?,?,?,?)",
                    {kMusteriler[0][0], "D-1", "Çizgili", "Lacivert"});
        vt.calistir("Insert into Desen(MusteriAd,Kod,DesenAd,Varyant) Values(?,?,?,?)",
                    {kMusteriler[1][0], "D-2", "Kareli", "Bordo"});
        form = std::make_unique<MusteriEkrani>(vt);
        form->show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sayiMetni("lblMusteriSayisi").endsWith(": 2"); }, 3000));
    }

    // Name, address, mail and contact, long as a plant's are (names in order).
    static inline const QString kMusteriler[2][4] = {
        {"Akın Tekstil Boya Apre Sanayi ve Ticaret A.Ş.",
         "Organize Sanayi Bölgesi 3. Cadde No: 27 Çerkezköy / Tekirdağ", "muhasebe@akintekstil.com",
         "Ayşe Yılmaz"},
        {"Zeynep Örme Kumaş Limited Şirketi", "Merkez Mah. Fabrika Sok. 12 Bursa",
         "siparis@zeynepkumas.com.tr", "Mehmet Öz"},
    };
};

TEST_F(MusFormDoluTest, KeyboardMovesThroughTheGridsAndFillsTheFields) {
    auto* musteriler = bul<QTableView>("MusteriSayfasi", "tblMusteriler");
    musteriler->setFocus();
    // Focus may already have made row 0 current (unselected): then the first
    // Down goes to row 1. Either way both rows are visited.
    QSet<int> gezilen;
    for (Qt::Key tus : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(musteriler, tus);
        const int satir = musteriler->currentIndex().row();
        ASSERT_TRUE(satir == 0 || satir == 1);
        gezilen << satir;
        EXPECT_EQ(bul<QLineEdit>("MusteriSayfasi", "edtAd")->text(), kMusteriler[satir][0]);
        EXPECT_EQ(bul<QLineEdit>("MusteriSayfasi", "edtAdres")->text(), kMusteriler[satir][1]);
        EXPECT_EQ(bul<QLineEdit>("MusteriSayfasi", "edtMail")->text(), kMusteriler[satir][2]);
        EXPECT_EQ(bul<QLineEdit>("MusteriSayfasi", "edtYetkili")->text(), kMusteriler[satir][3]);
    }
    EXPECT_EQ(gezilen.size(), 2);

    form->findChild<QTabWidget*>("sayfalar")->setCurrentIndex(1);
    auto* desenler = bul<QTableView>("DesenSayfasi", "tblDesenler");
    desenler->setFocus();
    QTest::keyClick(desenler, Qt::Key_Down);
    QTest::keyClick(desenler, Qt::Key_Down);
    ASSERT_EQ(desenler->currentIndex().row(), 1);
    EXPECT_EQ(bul<QLineEdit>("DesenSayfasi", "edtKod")->text(), "D-2");
    EXPECT_EQ(bul<QLineEdit>("DesenSayfasi", "edtDesenAd")->text(), "Kareli");
    EXPECT_EQ(bul<QLineEdit>("DesenSayfasi", "edtVaryant")->text(), "Bordo");
}

TEST_F(MusFormDoluTest, ColumnsShowNamesAddressesAndMailWhole) {
    ASSERT_EQ(form->size(), QSize(900, 560));
    auto* tablo = bul<QTableView>("MusteriSayfasi", "tblMusteriler");
    const QHeaderView* baslik = tablo->horizontalHeader();
    const QFontMetrics olcu(tablo->font());
    for (int sutun : {1, 2, 3}) {
        int gereken =
            olcu.horizontalAdvance(baslik->model()->headerData(sutun, Qt::Horizontal).toString());
        for (const auto& m : kMusteriler)
            gereken = std::max(gereken, olcu.horizontalAdvance(m[sutun - 1]));
        EXPECT_TRUE(QTest::qWaitFor([&] { return baslik->sectionSize(sutun) > gereken; }, 1000))
            << "column " << sutun << ": " << baslik->sectionSize(sutun) << " <= " << gereken;
    }
    // The last column reaches the right edge.
    EXPECT_GE(baslik->length(), tablo->viewport()->width());
}

TEST_F(MusFormTest, BadMailIsRefusedAndNothingWritten) {
    bul<QLineEdit>("MusteriSayfasi", "edtAd")->setText("Beta");
    auto* mail = bul<QLineEdit>("MusteriSayfasi", "edtMail");
    QTest::keyClicks(mail, "a@b.c");
    const QColor kirmizi = mail->palette().color(QPalette::Base);
    QTest::keyClicks(mail, "om");
    EXPECT_NE(mail->palette().color(QPalette::Base), kirmizi) << "colour follows the rule";
    mail->setText("a@b.c");
    bul<QPushButton>("MusteriSayfasi", "btnEkle")->click();
    EXPECT_EQ(sayiMetni("lblMusteriSayisi"), "Tanimli Musteri Sayisi : 0");
    EXPECT_EQ(bul<QLineEdit>("MusteriSayfasi", "edtAd")->text(), "Beta") << "typed data kept";
}

// With the settings, a name saved too long for the station's label: stored
// all the same, and a yellow notice names the field it spoils.
class MusFormEtiketTest : public MusFormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        ay.Dil = 1;
        ay.SeciliEtiket = klasor.dosya("etiket.zvos");
        ay.Sol = {"Desen Adı", "", "", "", "", ""};
        ay.Diz = {"Desen Adı", "", "", "", "", "", "", "", ""};
        DosyaYazTest(ay.SeciliEtiket, "^XA\r\n^PW300^LL200\r\n^FO10,10^A0N,30,30^FD{V00}^FS\r\n"
                                      "^FO10,60^A0N,30,30^FD{V02}^FS\r\n^XZ\r\n");
        form = std::make_unique<MusteriEkrani>(vt, nullptr, &ay);
        form->show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sayiMetni("lblMusteriSayisi").endsWith(": 0"); }, 3000));
    }
    void TearDown() override { form.reset(); }

    // Texts of the label notices delivered since the spy was made.
    QStringList tasmaBildirimleri(const QSignalSpy& spy) {
        KuyruktakileriTeslimEt();
        QStringList l;
        for (const QList<QVariant>& b : spy) {
            if (b.at(0).toString() != QStringLiteral("ETİKET TAŞIYOR"))
                continue;
            EXPECT_EQ(b.at(2).value<QColor>(), QColor(Qt::yellow));
            l << b.at(1).toString();
        }
        return l;
    }
    Ayarlar ay;
};

TEST_F(MusFormEtiketTest, ANameTooLongForTheLabelIsSavedAndTheFieldNamed) {
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    const QString uzun =
        QStringLiteral("Şule Tekstil Boya Apre ve Terbiye Sanayi Ticaret Anonim Şti.");
    for (const QString& ad : {QStringLiteral("Akın"), uzun}) {
        bul<QLineEdit>("MusteriSayfasi", "edtAd")->setText(ad);
        bul<QPushButton>("MusteriSayfasi", "btnEkle")->click();
    }
    EXPECT_EQ(sayiMetni("lblMusteriSayisi"), "Tanimli Musteri Sayisi : 2");
    QStringList metinler = tasmaBildirimleri(bildirim);
    ASSERT_EQ(metinler.size(), 1) << metinler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(metinler[0].startsWith(QStringLiteral("Müşteri adı etikete sığmıyor: \"ŞULE")))
        << metinler[0].toStdString();

    bildirim.clear();
    auto* musteri = bul<QComboBox>("DesenSayfasi", "cmbMusteri");
    musteri->setCurrentIndex(musteri->findText(QStringLiteral("Akın")));
    const struct {
        const char* kod;
        const char* ad;
    } desenler[] = {{"D-1", "Saten"}, {"D-2", "Saten Çizgili Jakarlı Poplin X"}};
    for (const auto& d : desenler) {
        bul<QLineEdit>("DesenSayfasi", "edtKod")->setText(d.kod);
        bul<QLineEdit>("DesenSayfasi", "edtDesenAd")->setText(QString::fromUtf8(d.ad));
        bul<QLineEdit>("DesenSayfasi", "edtVaryant")->setText("Mor");
        bul<QPushButton>("DesenSayfasi", "btnEkle")->click();
    }
    EXPECT_EQ(sayiMetni("lblDesenSayisi"), "Tanimli Desen Sayisi : 2");
    metinler = tasmaBildirimleri(bildirim);
    ASSERT_EQ(metinler.size(), 1) << metinler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(metinler[0].startsWith(QStringLiteral("Desen etikete sığmıyor: \"Saten Çizgili")))
        << metinler[0].toStdString();
}

} // namespace
