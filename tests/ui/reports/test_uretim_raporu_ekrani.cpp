// "Üretim Raporu" on a real SQLite file: the chart shows the grid's figures.
#include "core/config/uygulamabaglami.h"
#include "core/grid/kayittablomodeli.h"
#include "core/reports/sevkraporortami.h"
#include "core/reports/uretimraporumodeli.h"
#include "core/station/uretimgunlugu.h"
#include "pdfkelimeleri.h"
#include "pythonokuyucu.h"
#include "ui/reports/uretimgrafigi.h"
#include "ui/reports/uretimraporuekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QBarSet>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>

namespace {

class UretimRaporuEkraniTest : public SevkRaporOrtami {
protected:
    void SetUp() override {
        SevkRaporOrtami::SetUp();
        baglam.programKlasoru = klasor.yol();
        baglam.veritabani = &vt;
        baglam.ayarlar.Vardiyalar = QStringLiteral("08:00,16:00,00:00");
        const QDate bugun = QDate::currentDate();
        // Two machines today (two shifts), one of them yesterday too.
        yaz(1, 100, 20, QDateTime(bugun, QTime(0, 30)));
        yaz(1, 120.5, 22, QDateTime(bugun, QTime(0, 5)));
        yaz(2, 80, 15, QDateTime(bugun, QTime(0, 10)));
        yaz(2, 60, 11, QDateTime(bugun.addDays(-1), QTime(9, 0)));
    }
    void yaz(int makina, double metre, double kg, const QDateTime& zaman) {
        StokKaydi k;
        k.barkod = QStringLiteral("B%1").arg(++no);
        k.topNo = QString::number(no);
        k.metre = QString::number(metre, 'f', 2);
        k.kg = QString::number(kg, 'f', 2);
        k.makinaNo = makina;
        k.musteri = QStringLiteral("Ali");
        k.tarih = zaman.date();
        k.saat = zaman.time();
        UretimGunlugu(vt).yaz(k, false);
    }

    UygulamaBaglami baglam;
    int no = 0;
};

// Every bar segment is the metres of the grid's row of that day and key, and
// a day without a row has none.
void GrafikTabloylaAyni(const UretimRaporuEkrani& ekran) {
    const QAbstractItemModel* model = ekran.izgara()->model();
    QHash<QPair<QString, QString>, double> tablo;
    for (int r = 0; r < model->rowCount(); ++r)
        tablo.insert({model->index(r, UretimRaporuModeli::Gun).data().toString(),
                      model->index(r, UretimRaporuModeli::Anahtar).data().toString()},
                     model->index(r, UretimRaporuModeli::Metraj).data(HamDegerRolu).toDouble());
    const auto* seri = qobject_cast<QStackedBarSeries*>(ekran.grafik()->chart()->series().value(0));
    ASSERT_TRUE(seri);
    const QList<QDate> gunler = ekran.rapor().gunler();
    int bolum = 0;
    for (const QBarSet* set : seri->barSets()) {
        for (int i = 0; i < set->count(); ++i) {
            const QString gun = gunler[i].toString("dd.MM.yyyy");
            QString anahtar = set->label();
            anahtar.remove(QStringLiteral("Makina "));
            if (ekran.rapor().gruplama == UretimGruplama::Gun)
                anahtar.clear();
            EXPECT_DOUBLE_EQ(set->at(i), tablo.value({gun, anahtar}, 0.0))
                << gun.toStdString() << " " << set->label().toStdString();
            bolum += set->at(i) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(bolum, tablo.size()) << "one segment for each row";
}

TEST_F(UretimRaporuEkraniTest, TheChartShowsTheGridsFiguresForEveryGrouping) {
    UretimRaporuEkrani ekran(baglam);
    ekran.show();
    auto* donem = ekran.findChild<QComboBox*>("cmbDonem");
    auto* gruplama = ekran.findChild<QComboBox*>("cmbGruplama");
    ASSERT_TRUE(donem && gruplama);
    // Today by machine: the walk a plant manager takes first.
    QTRY_COMPARE_WITH_TIMEOUT(ekran.izgara()->model()->rowCount(), 2, 5000);
    GrafikTabloylaAyni(ekran);
    const auto* seri = qobject_cast<QStackedBarSeries*>(ekran.grafik()->chart()->series().value(0));
    ASSERT_TRUE(seri);
    ASSERT_EQ(seri->count(), 2);
    EXPECT_EQ(seri->barSets().at(0)->label(), "Makina 1");
    // Hovering machine 1's bar shows its figures.
    EXPECT_EQ(ekran.grafik()->ipucu(seri->barSets().at(0), 0),
              QDate::currentDate().toString("dd.MM.yyyy") +
                  " - Makina 1\nTop: 2\nMetraj: 220.50 Mt.\nKg: 42.00\nOrt.: 110.25 Mt./Top");
    emit seri->barSets().at(1)->hovered(true, 0);
    EXPECT_TRUE(ekran.grafik()->sonIpucu().contains("Top: 1\nMetraj: 80.00 Mt."));
    EXPECT_TRUE(ekran.findChild<QLabel*>("lblTamlik")->text().contains("Rakamlar tam"));

    donem->setCurrentIndex(donem->findText("Bu Hafta"));
    for (const char* g : {"Makinaya Göre", "Güne Göre", "Vardiyaya Göre", "Müşteriye Göre"}) {
        SCOPED_TRACE(g);
        gruplama->setCurrentIndex(gruplama->findText(QString::fromUtf8(g)));
        GrafikTabloylaAyni(ekran);
    }
}

// The walk's end: today by machine to .xlsx (numbers as numbers) and to a PDF
// page with the chart and the table.
TEST_F(UretimRaporuEkraniTest, ExportsToXlsxAndAPdfWithTheChart) {
    UretimRaporuEkrani ekran(baglam);
    ekran.show();
    QTRY_COMPARE_WITH_TIMEOUT(ekran.izgara()->model()->rowCount(), 2, 5000);
    QString hedef;
    QString filtre;
    QStringList acilan;
    ekran.setDosyaSecici([&](QWidget*, const QString&, const QString& f, const QString&) {
        filtre = f;
        return std::optional(hedef);
    });
    ekran.setDosyaAcici([&](const QString& yol) { acilan << yol; });

    hedef = klasor.dosya("uretim.xlsx");
    // The screen's own buttons, as the operator exports.
    auto* excel = ekran.findChild<QPushButton*>("btnExcel");
    auto* pdf = ekran.findChild<QPushButton*>("btnPdf");
    ASSERT_TRUE(excel && pdf && ekran.findChild<QPushButton*>("btnHtml"));
    excel->click();
    EXPECT_TRUE(filtre.contains("(*.xls)") && filtre.contains("(*.xlsx)")) << filtre.toStdString();
    ASSERT_EQ(acilan, QStringList{hedef});
    QString hata;
    const auto kitap =
        PythonOkuyucu::oku(PythonOkuyucu::XlsxBetigi, hedef, QStringLiteral("zipfile"), hata);
    ASSERT_TRUE(kitap) << hata.toStdString();
    const QJsonArray satirlar = kitap->value("sheets").toArray().at(0)["rows"].toArray();
    ASSERT_GE(satirlar.size(), 3);
    // Machine 1's row: its roll count and metres are numbers.
    const QJsonArray makina1 = satirlar.at(1).toArray();
    EXPECT_TRUE(makina1.contains(QJsonValue("#2.0|0"))) << QJsonDocument(makina1).toJson().data();
    EXPECT_TRUE(makina1.contains(QJsonValue("#220.5|0.00")))
        << QJsonDocument(makina1).toJson().data();

    hedef = klasor.dosya("uretim.pdf");
    pdf->click();
    ASSERT_EQ(acilan.size(), 2);
    QStringList kelimeler;
    for (const PdfKelime& k : PdfKelimeleri(hedef))
        kelimeler << k.metin;
    EXPECT_TRUE(kelimeler.contains("ÜRETİM")) << kelimeler.join(' ').toStdString();
    EXPECT_TRUE(kelimeler.contains("220.50")) << "the table's figure";
    EXPECT_TRUE(kelimeler.contains("Günlük")) << "the chart's title";
}

} // namespace
