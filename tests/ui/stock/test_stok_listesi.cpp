// The stock list on a real SQLite file: the store, and the screen with its grid.
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/devices/ptycifti.h"
#include "core/grid/izgaragruplari.h"
#include "core/station/istasyonortami.h"
#include "core/station/makinaistasyonu.h"
#include "core/stock/stokdeposu.h"
#include "core/stock/stoktablomodeli.h"
#include "pythonokuyucu.h"
#include "testortam.h"
#include "ui/stock/stokekrani.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh SQLite file in a temporary program folder with four rolls, all dated
// 2024-03-05. Two rolls share one barcode, so deletes must go by Id. Metraj totals
// 1200.5+40+10.25+5 = 1255.75, and Kg totals 3.2+0+1+2.5 = 6.7.
class StokListesiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        top("1000000001", "1", 1200.5, 3.2, "AYŞE TEKSTİL", "Mavi");
        top("1000000002", "2", 40, 0, "Bora", "Kırmızı");
        top("1000000002", "3", 10.25, 1, "Bora", "Yeşil"); // the same barcode twice
        top("1000000004", "10", 5, 2.5, "İpek", "");
    }
    void top(const QString& barkod, const QString& no, double metraj, double kg,
             const QString& musteri, const QString& data1) {
        vt.calistir("INSERT INTO Stok (Barkod,TopNo,Metraj,Kg,Musteri,Data1,Tarih) "
                    "VALUES (?,?,?,?,?,?,?)",
                    {barkod, no, metraj, kg, musteri, data1, "2024-03-05"});
    }
    // Returns -1 when the count query yields no row, so a failed query is not mistaken for an
    // empty table.
    qint64 sayi() {
        QSqlQuery q = vt.calistir("select count(*) from Stok");
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

// The list is newest first: index 0 is the last roll inserted (…04) and index 3 is the first
// (…01).
TEST_F(StokListesiTest, StoreListsNewestFirstTotalsAndDeletesOneRowById) {
    StokDeposu depo(vt);
    const StokListesi l = depo.liste();
    const QList<StokSatiri>& liste = l.satirlar;
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[0].barkod(), "1000000004");
    EXPECT_EQ(liste[3].metin(TopAlani::Metraj), "1200.50");
    EXPECT_EQ(liste[3].metin(TopAlani::Kg), "3.20");
    EXPECT_EQ(liste[3].musteri(), "AYŞE TEKSTİL");
    EXPECT_EQ(l.toplam.sayi, 4);
    EXPECT_DOUBLE_EQ(l.toplam.metraj, 1255.75);

    // Of two rolls with one barcode only the chosen row goes.
    const qint64 ikinci = liste[1].id;
    // sil reports true for the row it removes, and false when the same Id is asked for again.
    EXPECT_TRUE(depo.sil(ikinci));
    EXPECT_FALSE(depo.sil(ikinci));
    const QList<StokSatiri> kalan = depo.liste().satirlar;
    ASSERT_EQ(kalan.size(), 3);
    // liste[1] was barcode …02 with TopNo 3, so the other …02 roll, TopNo 2, moves into its place.
    EXPECT_EQ(kalan[1].barkod(), "1000000002");
    EXPECT_EQ(kalan[1].metin(TopAlani::TopNo), "2");
}

TEST_F(StokListesiTest, ScreenFiltersGroupsSumsAndDeletesTheChosenRoll) {
    // Data1 and Data6 have captions; Data2 to Data5 are blank and are expected to be hidden.
    StokEkrani ekran(vt, {"Renk", "", "", "", "", "Not"}, klasor.yol());
    ekran.show();
    auto* izgara = ekran.findChild<VeriIzgarasi*>("izgaraStok");
    ASSERT_NE(izgara, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 4; }, 5000));
    // The status label groups digits with a dot and uses a comma for decimals (1.255,75). The grid
    // footer shows plain 1255.75.
    EXPECT_EQ(ekran.findChild<QLabel*>("lblDurum")->text(),
              "Top Sayısı : 4     Toplam Metraj : 1.255,75 Mt.");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Id), "Kayıt :");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Barkod), "4 Adet");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Metraj), "1255.75 Mt. ");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Kg), "6.7 Kg ");
    // Data columns without a caption are hidden.
    EXPECT_FALSE(izgara->sutunGizliMi(StokTabloModeli::Data1));
    EXPECT_TRUE(izgara->sutunGizliMi(StokTabloModeli::Data1 + 1));
    EXPECT_FALSE(izgara->sutunGizliMi(StokTabloModeli::Data6));

    // The filter matches "Bora" regardless of case: 40 + 10.25 = 50.25 over 2 rows.
    izgara->setFiltreMetni(StokTabloModeli::Musteri, "bora");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Barkod), "2 Adet");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Metraj), "50.25 Mt. ");
    izgara->setFiltreMetni(StokTabloModeli::Musteri, "");

    // Grouping by customer gives three groups (AYŞE TEKSTİL, Bora, İpek), and the first is
    // expanded.
    izgara->grupla(StokTabloModeli::Musteri);
    EXPECT_EQ(izgara->gruplar()->rowCount(), 3);
    EXPECT_TRUE(izgara->gorunum()->isExpanded(izgara->gruplar()->index(0, 0)));
    izgara->grubuKaldir(StokTabloModeli::Musteri);

    // Nothing chosen: a notice, nothing deleted.
    izgara->gorunum()->setCurrentIndex({});
    ekran.silTiklandi();
    EXPECT_EQ(sayi(), 4);

    // The third row (TopNo 3, the second roll of barcode ...02); "Kapat" keeps it.
    const auto* model = static_cast<const StokTabloModeli*>(izgara->model());
    // The row is found by TopNo, because this test does not fix the grid's row order.
    int secilen = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->kayit(r)->metin(TopAlani::TopNo) == "3")
            secilen = r;
    ASSERT_GE(secilen, 0);
    izgara->setGecerliSatir(secilen);
    EXPECT_EQ(ekran.seciliBarkod(), "1000000002");
    // The zero timer fires inside the message box's own event loop. That is why each answer is
    // queued before silTiklandi, which blocks until the box closes. The button is matched on its
    // text with the '&' mnemonic removed.
    auto cevapla = [](const char* dugme) {
        QTimer::singleShot(0, [dugme] {
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                5000));
            auto* dikkat = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QPushButton* b : dikkat->findChildren<QPushButton*>())
                if (b->text().remove(u'&') == dugme)
                    b->click();
        });
    };
    cevapla("Kapat");
    ekran.silTiklandi();
    EXPECT_EQ(sayi(), 4);
    cevapla("Sil");
    ekran.silTiklandi();
    EXPECT_EQ(sayi(), 3);
    // The surviving roll with the shared barcode is TopNo 2, so the delete hit only the chosen
    // row.
    QSqlQuery q = vt.calistir("select TopNo from Stok where Barkod='1000000002'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2");
    EXPECT_EQ(izgara->gruplar()->rowCount(), 3);
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Barkod), "3 Adet");
}

TEST_F(StokListesiTest, EmptyStockShowsThePromptAndZeroCount) {
    vt.calistir("DELETE FROM Stok");
    StokEkrani ekran(vt, {"a", "b", "c", "d", "e", "f"}, klasor.yol());
    ekran.show();
    auto* izgara = ekran.findChild<VeriIzgarasi*>("izgaraStok");
    auto* durum = ekran.findChild<QLabel*>("lblDurum");
    // Loading is asynchronous, so the test waits for the status text before reading the counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return durum->text().startsWith("Top"); }, 5000));
    EXPECT_EQ(durum->text(), "Top Sayısı : 0     Toplam Metraj : 0,00 Mt.");
    EXPECT_EQ(izgara->altToplam(StokTabloModeli::Barkod), "0 Adet");
    auto* bos = izgara->findChild<QLabel*>("bosMetni");
    EXPECT_TRUE(bos->isVisible());
    EXPECT_EQ(bos->text(), "<Gösterilecek kayıt yok>");
}

// Every row of every sheet as texts; numbers marked with '#' and followed by
// their number format.
const char* const HtmlBetigi = R"(
import json, sys
from html.parser import HTMLParser
class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None
    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""
    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.rows[-1].append(self.cell)
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
reader = Reader()
with open(sys.argv[1], encoding="utf-8") as page:
    reader.feed(page.read())
print(json.dumps({"rows": reader.rows}))
)";

// Turns the reader's JSON rows into text rows. A double can only come from a date cell, so it
// becomes "tarih:" plus its day number (45356 for 2024-03-05). The xls reader already marks other
// numbers as "#value|format" strings.
QList<QStringList> Satirlar(const QJsonObject& okunan) {
    QList<QStringList> satirlar;
    for (const QJsonValue& satir : okunan.value("rows").toArray()) {
        QStringList hucreler;
        // xlrd gives a cell of a date format as a date: its day number.
        for (const QJsonValue& h : satir.toArray())
            hucreler << (h.isDouble() ? "tarih:" + QString::number(h.toDouble()) : h.toString());
        satirlar << hucreler;
    }
    return satirlar;
}

// Filtered to Bora and sorted by TopNo, the export has a header, TopNo 2 (40.00), TopNo 3 and a
// totals row. Hidden columns and the filtered-out AYŞE row must be missing.
TEST_F(StokListesiTest, ExportsTheShownRowsColumnsAndTotals) {
    StokEkrani ekran(vt, {"Renk", "", "", "", "", "Not"}, klasor.yol());
    ekran.show();
    auto* izgara = ekran.findChild<VeriIzgarasi*>("izgaraStok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return izgara->gruplar()->rowCount() == 4; }, 5000));
    izgara->setFiltreMetni(StokTabloModeli::Musteri, "bora");
    izgara->sirala(StokTabloModeli::TopNo, Qt::AscendingOrder);
    ASSERT_EQ(izgara->gruplar()->index(0, StokTabloModeli::Metraj).data().toString(), "40.00");

    QString istenenKlasor;
    QStringList acilan;
    ekran.setDosyaAcici([&](const QString& yol) { acilan << yol; });
    const QList<QStringList> beklenenBaslik{
        {"Id", "Barkod", "Metraj", "Kg", "Musteri", "Top no", "Tarih", "Renk", "Not", "Saat"}};
    const struct {
        StokEkrani::DosyaTuru tur;
        const char* ad;
        const char* dosya;
        const char* betik;
        const char* modul;
        const char* metraj;
    } durumlar[] = {
        // The grid as shown: the page carries the shown text, the workbook the
        // number with the shown format.
        {StokEkrani::DosyaTuru::Xls, "stok.xls", "stok.xls", PythonOkuyucu::XlsBetigi, "xlrd",
         "#40|0.00"},
        {StokEkrani::DosyaTuru::Html, "stok", "stok.html", HtmlBetigi, "html.parser", "40.00"},
    };
    for (const auto& d : durumlar) {
        // Records the folder the chooser is offered, which must be Temp under the program folder.
        ekran.setDosyaSecici([&](QWidget*, const QString& klasor, const QString&,
                                 const QString&) -> std::optional<QString> {
            istenenKlasor = klasor;
            return QDir(klasor).filePath(d.ad);
        });
        ekran.disaAktar(d.tur);
        EXPECT_EQ(istenenKlasor, klasor.dosya("Temp"));
        const QString yol = klasor.dosya(QString("Temp/") + d.dosya);
        // Each finished export is handed to the injected opener, so its latest entry is this file.
        ASSERT_EQ(acilan.value(acilan.size() - 1), yol);
        QString hata;
        const auto okunan = PythonOkuyucu::oku(d.betik, yol, d.modul, hata);
        ASSERT_TRUE(okunan) << hata.toStdString();
        const QList<QStringList> satirlar = Satirlar(*okunan);
        ASSERT_EQ(satirlar.size(), 4) << d.dosya;
        EXPECT_EQ(satirlar[0], beklenenBaslik[0]);
        EXPECT_EQ(satirlar[1][1], "1000000002");
        EXPECT_EQ(satirlar[1][2], d.metraj);
        const bool xls = d.tur == StokEkrani::DosyaTuru::Xls;
        // In the workbook, TopNo is written as a number with format "0"; the page carries the
        // shown text.
        EXPECT_EQ(satirlar[1][5], xls ? "#2|0" : "2");
        EXPECT_EQ(satirlar[1][6], xls ? "tarih:45356" : "05.03.2024");
        EXPECT_EQ(satirlar[1][7], "Kırmızı");
        EXPECT_EQ(satirlar[2][7], "Yeşil");
        EXPECT_EQ(satirlar[3][0], "Kayıt :");
        EXPECT_EQ(satirlar[3][1], "2 Adet");
        EXPECT_EQ(satirlar[3][2], "50.25 Mt. ");
        for (const QStringList& satir : satirlar)
            EXPECT_FALSE(satir.join(' ').contains("AYŞE")) << d.dosya;
    }
    EXPECT_FALSE(QFileInfo::exists(klasor.dosya("Temp/stok.xls.xls")));

    // Cancelled or blank names write nothing.
    ekran.setDosyaSecici([](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    });
    ekran.disaAktar(StokEkrani::DosyaTuru::Xls);
    // The cancelled export adds nothing to acilan, so it keeps one entry per format.
    EXPECT_EQ(acilan.size(), 2);
}

// The station's printer port Com1 is pointed at yazici.yol(), and the test reads back what the
// reprint sends.
TEST_F(StokListesiTest, ThePopUpEntryReprintsTheChosenRollOnTheStationsPrinter) {
    PtyCifti yazici;
    ASSERT_TRUE(yazici.gecerli());
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, vt, klasor.yol());
    b.ayarlar.YaziciPort = QStringLiteral("Com1");
    b.ayarlar.Com[0] = yazici.yol();
    // A three-field label is written to the selected label file. The checks below expect the
    // roll's barcode and its metraj "5.00" in the output.
    DosyaYazTest(b.ayarlar.SeciliEtiket,
                 "^XA\r\n^FD{V00}^FS\r\n^FD{V13}^FS\r\n^FD{V14}^FS\r\n^XZ\r\n");
    StokEkrani ekran(vt, b.ayarlar.Sol, klasor.yol());
    // Every trigger builds a station, opens its printer, reprints the row with the given Id and
    // closes the devices.
    ekran.setEtiketTekrari([&](qint64 id) {
        MakinaIstasyonu istasyon(b);
        istasyon.yaziciyiAc();
        const EtiketTekrarSonucu s = istasyon.etiketiTekrarYazdir(id);
        istasyon.cihazlariKapat();
        return s;
    });
    // yukle is called directly instead of show(), and a row is selected right after it returns.
    ekran.yukle();
    auto* izgara = ekran.findChild<VeriIzgarasi*>("izgaraStok");
    auto* eylem = ekran.findChild<QAction*>("actEtiketTekrar");
    ASSERT_TRUE(izgara && eylem);
    EXPECT_EQ(eylem->text(), "Etiketi Tekrar Yazdır");
    izgara->setGecerliSatir(0); // newest first: roll 10
    ASSERT_EQ(ekran.seciliBarkod(), "1000000004");
    const qint64 once = sayi();

    eylem->trigger();
    QByteArray gelen;
    QDeadlineTimer sure(5000);
    // Reads until the template's last line "^XZ" arrives, or until 5 s have passed.
    while (!gelen.contains("^XZ") && !sure.hasExpired())
        gelen += yazici.oku(1, 200);
    EXPECT_TRUE(gelen.contains("^FD1000000004^FS")) << gelen.constData();
    EXPECT_TRUE(gelen.contains("^FD5.00^FS")) << gelen.constData();
    // A reprint leaves the Stok row count unchanged.
    EXPECT_EQ(sayi(), once) << "a reprint writes no row";
}

} // namespace
