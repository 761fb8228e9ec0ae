// "Top Sorgula" on a real SQLite file: scanned barcode, answer, table, and the
// shipped roll's row opening its shipment.
#include "core/config/uygulamabaglami.h"
#include "core/reports/sevkraporortami.h"
#include "core/reports/sevkraporsatiri.h"
#include "ui/reports/topsorguekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class TopSorguEkraniTest : public SevkRaporOrtami {
protected:
    // The base SetUp runs first; then the context points at the fixture's folder and database, so
    // the screen reads the same file the test fills.
    void SetUp() override {
        SevkRaporOrtami::SetUp();
        baglam.programKlasoru = klasor.yol();
        baglam.veritabani = &vt;
    }
    UygulamaBaglami baglam;
};

TEST_F(TopSorguEkraniTest, AScannedBarcodeIsAnsweredAndAShippedRowOpensItsShipment) {
    // Shipment 41 to BORA holds roll 10328170632, which is the shipped case.
    sevk(41, "BORA", QDate(2026, 12, 1));
    top(41, 1, "10328170632", 40, 3, "D", "V");
    // This roll is written only to Stok, so it is found in stock with no shipment.
    vt.calistir("INSERT INTO Stok (Barkod,TopNo,Metraj,MakNo,Musteri,Tarih,Saat) "
                "VALUES ('20328170633',35,12.3,2,'X','2026-12-14','10:11:12')");
    TopSorguEkrani ekran(baglam);
    QString acilan;
    // Records the opened shipment's number, so the test sees which row was opened.
    ekran.setDetayAcici([&](const SevkRaporSatiri& s) { acilan = s.sevkNo; });
    ekran.show();
    auto* barkod = ekran.findChild<QLineEdit*>("edtBarkod");
    auto* cevap = ekran.findChild<QLabel*>("lblCevap");
    auto* izgara = ekran.findChild<VeriIzgarasi*>("izgaraTop");
    ASSERT_TRUE(barkod && cevap && izgara);

    // A scanner types the code and presses Enter.
    QTest::keyClicks(barkod, "10328170632");
    QTest::keyClick(barkod, Qt::Key_Return);
    EXPECT_EQ(cevap->text(), "Top 41 nolu sevkle gitti: BORA, 01.12.2026, 3 kupon.");
    ASSERT_EQ(izgara->model()->rowCount(), 1);
    // Row 0 is the shipped roll's only row, so it has a shipment to open.
    EXPECT_TRUE(ekran.sevkiAc(0));
    EXPECT_EQ(acilan, "41");

    // setText replaces the previous barcode instead of appending keystrokes.
    barkod->setText("20328170633");
    QTest::keyClick(barkod, Qt::Key_Return);
    EXPECT_EQ(cevap->text(), "Top stokta: makina 2, top no 35, 12.30 m, 14.12.2026 10:11:12.");
    // Cleared so that any stray call to the opener would show.
    acilan.clear();
    EXPECT_FALSE(ekran.sevkiAc(0)) << "a roll in stock has no shipment to open";
    EXPECT_TRUE(acilan.isEmpty());

    barkod->setText("YOK");
    QTest::keyClick(barkod, Qt::Key_Return);
    EXPECT_TRUE(cevap->text().contains("bilinmiyor"));
    // An unknown barcode also empties the table left by the last lookup.
    EXPECT_EQ(izgara->model()->rowCount(), 0);
}

} // namespace
