/*
 * Drives the two stock transfer screens through their widgets, over a StokAktarimOrtami that holds
 * a database and a temporary folder. On FasoncuSevkEkrani, rolls are selected by customer, and
 * "Kayıt" removes them from Stok, writes them to a transfer file and copies that file to the path
 * the chooser lambda returns. The tests check the title counts, the file kept after a failed copy,
 * and that a later copy offers only the current transfer's file. On StokAlmaEkrani, a chosen file
 * is loaded into a panel, and "Kayıt" inserts the new rolls and tints each incoming row by its
 * outcome. Each file dialog is replaced through setDosyaSecici, so no test waits on a user.
 */
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/stokaktarimortami.h"
#include "core/util/bildirim.h"
#include "modalpencere.h"
#include "ui/stock/fasoncusevkekrani.h"
#include "ui/stock/stokalmaekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Six data column captions shared by both screens; only the first has text.
const std::array<QString, 6> Basliklar{"Renk", "", "", "", "", ""};

// Records a non-fatal failure that names the missing object, but still returns null. Callers
// dereference the result at once, so the failure message is printed before the test goes down.
template <typename T> T* Bul(QObject* ust, const char* ad) {
    T* n = ust->findChild<T*>(QLatin1String(ad));
    EXPECT_NE(n, nullptr) << ad;
    return n;
}

// The title reads " STOK DURUMU  :rows  /  selected": picking "Akın Tekstil" gives 3/2, adding
// "Başka" gives 3/3, and after "Kayıt" it gives 1/0.
TEST(StokAktarimEkrani, TransferOutSelectsWritesRemovesAndCopies) {
    StokAktarimOrtami o;
    o.vt.calistir("insert into Musteri(Ad) values(?)", {"Akın Tekstil"});
    o.topEkle("B1", 1);
    o.topEkle("B2", 2, "2024-03-05", "Başka");
    o.topEkle("B3", 3);
    FasoncuSevkEkrani form(o.vt, Basliklar, o.klasor.yol());
    const QString kopya = o.klasor.dosya("usb/kopya.xml");
    QDir().mkpath(o.klasor.dosya("usb"));
    // The fourth argument is the suggested name. Returning the USB path makes the copy go there
    // without a dialog.
    form.setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString& onerilen) {
        EXPECT_EQ(onerilen, "Stok.xml");
        return std::optional(kopya);
    });
    form.show();
    // The rows load after show(), so the test polls for up to 5 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.model()->rowCount() == 3; }, 5000));
    // The entry boxes are named after their labels.
    EXPECT_EQ(Bul<QComboBox>(&form, "cmbMusteri")->accessibleName(), "Müşteri");
    EXPECT_EQ(Bul<QWidget>(&form, "dtTarih")->accessibleName(), "Tarih");

    Bul<QComboBox>(&form, "cmbMusteri")->setCurrentText("Akın Tekstil");
    Bul<QPushButton>(&form, "btnMusteriSec")->click();
    EXPECT_EQ(form.windowTitle(), " STOK DURUMU  :3  /  2");
    // The right-click entries take the clicked row's customer.
    Bul<VeriIzgarasi>(&form, "izgaraStok")->setGecerliSatir(1);
    QMenu* musteri = Bul<QMenu>(&form, "mnuMusteri");
    EXPECT_EQ(musteri->title(), "Başka");
    Bul<QAction>(musteri, "actEkle")->trigger();
    EXPECT_EQ(form.windowTitle(), " STOK DURUMU  :3  /  3");
    // actCikar drops Başka's roll again, which brings the selection back to two.
    Bul<QAction>(musteri, "actCikar")->trigger();
    EXPECT_EQ(form.model()->seciliIdler().size(), 2);

    // The two selected rolls leave Stok, so only B2 remains. The transfer file holds B1 and B3 in
    // that order, and the USB copy matches it byte for byte.
    Bul<QPushButton>(&form, "btnKayit")->click();
    EXPECT_EQ(o.satirlar().size(), 1);
    EXPECT_EQ(o.satirlar()[0]["Barkod"].toString(), "B2");
    EXPECT_EQ(form.model()->rowCount(), 1);
    EXPECT_EQ(form.windowTitle(), " STOK DURUMU  :1  /  0");
    const QList<AktarimSatiri> dosyada = StokAktarimDosyasi::oku(form.aktarimDosyasi());
    ASSERT_EQ(dosyada.size(), 2);
    EXPECT_EQ(dosyada[0].barkod, "B1");
    EXPECT_EQ(dosyada[1].barkod, "B3");
    EXPECT_EQ(DosyaIcerigi(kopya), DosyaIcerigi(form.aktarimDosyasi()));
}

// The stick is gone: the operator hears why and where the rolls are kept, and
// copies again once it is back.
TEST(StokAktarimEkrani, FailedCopySaysWhyAndWhereAndCanBeRetried) {
    StokAktarimOrtami o;
    o.topEkle("B1", 1);
    o.topEkle("B2", 2);
    FasoncuSevkEkrani form(o.vt, Basliklar, o.klasor.yol());
    // The folder does not exist, so the copy must fail after the rows are already committed.
    QString hedef = o.klasor.dosya("takili-degil/Stok.xml");
    form.setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional(hedef);
    });
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.model()->rowCount() == 2; }, 5000));
    form.model()->musteriyeGoreSec("Akın Tekstil");
    QString mesaj;
    ASSERT_TRUE(ModalPencereIle([&] { Bul<QPushButton>(&form, "btnKayit")->click(); },
                                [&](QWidget* w) {
                                    mesaj = static_cast<QMessageBox*>(w)->text();
                                    w->close();
                                },
                                "QMessageBox"));
    // Both rolls are gone even though the copy failed: the database change stands, and the file is
    // kept at saklananDosya.
    EXPECT_EQ(o.sayi(), 0);
    const QString saklanan = form.saklananDosya();
    // The message must name both the target that failed and the place where the rolls are kept.
    EXPECT_TRUE(mesaj.contains(hedef)) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(saklanan)) << mesaj.toStdString();
    const QList<AktarimSatiri> dosyada = StokAktarimDosyasi::oku(saklanan);
    ASSERT_EQ(dosyada.size(), 2);
    EXPECT_EQ(dosyada[1].barkod, "B2");

    // Cancelled: nothing copied; the kept file is still offered.
    form.setDosyaSecici([](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    });
    Bul<QPushButton>(&form, "btnKopyala")->click();
    // The folder now exists, so the retry with the same target succeeds.
    QDir().mkpath(o.klasor.dosya("takili-degil"));
    form.setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional(hedef);
    });
    QPushButton* tekrar = Bul<QPushButton>(&form, "btnKopyala");
    ASSERT_TRUE(tekrar->isEnabled());
    tekrar->click();
    EXPECT_EQ(DosyaIcerigi(hedef), DosyaIcerigi(saklanan));
}

// The compaction after the commit fails: the transfer is still reported as
// done and its copy offered. "Tekrar Kopyala" then offers this transfer's file
// only: nothing selected touches no file, a failed transfer offers none.
TEST(StokAktarimEkrani, TransferStandsByItsCommitAndOffersOnlyItsOwnFile) {
    StokAktarimOrtami o;
    o.topEkle("B1", 1);
    o.topEkle("B2", 2, "2024-03-05", "Başka");
    o.topEkle("B3", 3, "2024-03-05", "Üçüncü");
    FasoncuSevkEkrani form(o.vt, Basliklar, o.klasor.yol());
    QStringList sorulan;
    // Records which kept file was current each time the chooser is asked, then cancels, so the
    // number of asks can be checked.
    form.setDosyaSecici([&](QWidget*, const QString&, const QString&, const QString&) {
        sorulan << form.saklananDosya();
        return std::optional<QString>();
    });
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.model()->rowCount() == 3; }, 5000));
    QSignalSpy bildirimler(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);

    form.model()->musteriyeGoreSec("Akın Tekstil");
    {
        QSqlQuery okuyan = o.vt.calistir("SELECT Id FROM Stok ORDER BY Id");
        ASSERT_TRUE(okuyan.next()); // VACUUM cannot run while it reads
        Bul<QPushButton>(&form, "btnKayit")->click();
    }
    // Only B1 belongs to "Akın Tekstil", so two of three rows remain even though the later step
    // failed.
    EXPECT_EQ(o.sayi(), 2);
    const QString ilk = form.saklananDosya();
    ASSERT_FALSE(ilk.isEmpty());
    // The copy was offered once, and for this transfer's own file.
    EXPECT_EQ(sorulan, QStringList({ilk}));
    // Delivers any queued notification before counting, so a failure report could not slip past
    // the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(bildirimler.count(), 0) << "no failure reported";
    const QByteArray alici = DosyaIcerigi(form.aktarimDosyasi());
    EXPECT_EQ(alici, DosyaIcerigi(ilk));

    // "Kayıt" again with nothing selected: said, and the file stays.
    QString mesaj;
    // A longer 10 s wait is given for the message box here.
    ASSERT_TRUE(ModalPencereIle([&] { Bul<QPushButton>(&form, "btnKayit")->click(); },
                                [&](QWidget* w) {
                                    mesaj = static_cast<QMessageBox*>(w)->text();
                                    w->close();
                                },
                                "QMessageBox", 10000));
    EXPECT_EQ(mesaj, "SEÇİLİ TOP YOK");
    EXPECT_EQ(DosyaIcerigi(form.aktarimDosyasi()), alici);
    // The chooser is not asked again, so an empty "Kayıt" offers no copy.
    EXPECT_EQ(sorulan.size(), 1);

    // A transfer that fails offers no earlier file to copy.
    o.vt.calistir("CREATE TRIGGER dur BEFORE DELETE ON Stok "
                  "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END");
    form.model()->musteriyeGoreSec("Başka");
    Bul<QPushButton>(&form, "btnKayit")->click();
    EXPECT_EQ(o.sayi(), 2);
    // After the failed transfer, the earlier kept file is cleared and "Kopyala" is disabled, so
    // the first transfer's file cannot be copied again.
    EXPECT_TRUE(form.saklananDosya().isEmpty());
    EXPECT_FALSE(Bul<QPushButton>(&form, "btnKopyala")->isEnabled());
    EXPECT_EQ(sorulan.size(), 1);
}

// Fixture with one roll, "VAR", already in stock. The chooser always returns the member dosya, and
// SetUp waits until the stock grid shows that roll.
class StokAlTest : public ::testing::Test {
protected:
    void SetUp() override {
        o.topEkle("VAR", 1);
        form = std::make_unique<StokAlmaEkrani>(o.vt, Basliklar);
        form->setDosyaSecici([this](QWidget*, const QString&, const QString&, const QString&) {
            return std::optional(dosya);
        });
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->stokModeli()->rowCount() == 1; }, 5000));
    }
    QWidget* panel() { return Bul<QWidget>(form.get(), "pnlGelen"); }

    StokAktarimOrtami o;
    // Members initialise in declaration order, so o and its folder exist before this path is
    // built.
    QString dosya = o.klasor.dosya("gelen/Stok.xml");
    // Declared after o, so the screen is destroyed before the database it uses.
    std::unique_ptr<StokAlmaEkrani> form;
};

// The file holds one barcode already in stock, one new barcode, and one roll whose second argument
// is empty.
TEST_F(StokAlTest, ShowsFileAndTakesInNewRollsWithTints) {
    QDir().mkpath(o.klasor.dosya("gelen"));
    StokAktarimDosyasi::yaz(
        dosya, {OrnekAktarim("VAR"), OrnekAktarim("YENI"), OrnekAktarim("TOPNOSUZ", "")});
    Bul<QPushButton>(form.get(), "btnDataGoster")->click();
    EXPECT_TRUE(panel()->isVisible());
    ASSERT_EQ(form->gelenModeli()->rowCount(), 3);
    EXPECT_EQ(form->gelenModeli()->index(1, AktarimTabloModeli::Kg).data().toString(), "3.20");

    Bul<QPushButton>(form.get(), "btnKayit")->click();
    // The tints: red for a roll already in stock, green for a roll added, and no colour for a roll
    // that was skipped.
    EXPECT_EQ(form->gelenModeli()->renk(0).red(), 255) << "already in stock: red";
    EXPECT_EQ(form->gelenModeli()->renk(1).green(), 230) << "added: green";
    EXPECT_FALSE(form->gelenModeli()->renk(2).isValid()) << "no roll number: untouched";
    EXPECT_FALSE(panel()->isVisible());
    // Only YENI is inserted, so the stock goes from 1 to 2 rows. The new row is marked "FASONCU"
    // in Kim.
    EXPECT_EQ(form->stokModeli()->rowCount(), 2);
    const QList<QVariantMap> satirlar = o.satirlar();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[1]["Barkod"].toString(), "YENI");
    EXPECT_EQ(satirlar[1]["Kim"].toString(), "FASONCU");
}

TEST_F(StokAlTest, RefusedFileShowsNothingAndStoresNothing) {
    // The file carries a DOCTYPE with an external system entity. It must be refused: the panel
    // stays hidden, nothing is listed, and Stok keeps its single row.
    DosyaYazTest(dosya, "<?xml version=\"1.0\"?><!DOCTYPE x SYSTEM \"file:///etc/passwd\"><x/>");
    Bul<QPushButton>(form.get(), "btnDataGoster")->click();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(form->gelenModeli()->rowCount(), 0);
    EXPECT_EQ(o.sayi(), 1);
}

} // namespace
