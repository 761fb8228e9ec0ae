// Both packing lists printed for real: through Qt's print support to the
// default printer of a private CUPS server, whose raw queue hands each job to
// a socket the test listens on. A process of its own: libcups keeps the first
// server and home folder it used.
#include "core/devices/cupsyazici.h"
#include "core/shipment/standartceki.h"
#include "core/shipment/standartcekilistesi.h"
#include "modalpencere.h"
#include "ozelcups.h"
#include "pdfkelimeleri.h"
#include "ui/shipment/desengruppenceresi.h"
#include "ui/shipment/raporyazici.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

class CekiYazdir : public ::testing::Test {
protected:
    void SetUp() override {
        QString hata;
        if (!cups.Baslat(hata))
            GTEST_SKIP() << hata.toStdString();
        ASSERT_TRUE(yazici.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(
            cups.KuyrukEkle(QStringLiteral("Ceki"), QString(),
                            QStringLiteral("socket://127.0.0.1:%1").arg(yazici.serverPort())));
        ASSERT_TRUE(CupsYazici::varsayilanYap(QStringLiteral("Ceki")));
        QObject::connect(&yazici, &QTcpServer::newConnection, &yazici, [this] {
            while (QTcpSocket* b = yazici.nextPendingConnection()) {
                const qsizetype no = isler.size();
                isler.append(QByteArray());
                QObject::connect(b, &QTcpSocket::readyRead, b,
                                 [this, b, no] { isler[no] += b->readAll(); });
                QObject::connect(b, &QTcpSocket::disconnected, b, [this, b, no] {
                    isler[no] += b->readAll();
                    ++biten;
                    b->deleteLater();
                });
            }
        });
    }

    // The pages of job i once it has arrived whole; 0 when it is not a PDF.
    int Sayfalar(int i) {
        if (!QTest::qWaitFor([&] { return biten > i; }, 30000))
            return -1;
        if (!isler[i].startsWith("%PDF"))
            return 0;
        const QString dosya = klasor.filePath(QStringLiteral("is%1.pdf").arg(i));
        QFile f(dosya);
        if (!f.open(QIODevice::WriteOnly) || f.write(isler[i]) != isler[i].size())
            return -1;
        f.close();
        int sayfa = 0;
        kelimeler = PdfKelimeleri(dosya, &sayfa, &boyut);
        return sayfa;
    }

    bool Var(const QString& metin) const {
        return std::any_of(kelimeler.begin(), kelimeler.end(),
                           [&](const PdfKelime& k) { return k.metin == metin; });
    }

    // Titles of the jobs the queue has seen, oldest first.
    static QStringList IsAdlari() {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Ceki", 0, CUPS_WHICHJOBS_ALL);
        QStringList l;
        for (int i = 0; i < n; ++i)
            l.prepend(QString::fromUtf8(jobs[i].title));
        cupsFreeJobs(n, jobs);
        return l;
    }

    OzelCups cups;
    QTcpServer yazici;
    QTemporaryDir klasor;
    QList<QByteArray> isler;
    int biten = 0;
    QList<PdfKelime> kelimeler;
    QSizeF boyut; // of the last job's first page, in points
};

constexpr double Pt = 72.0 / 25.4;

} // namespace

TEST_F(CekiYazdir, EachDocumentReachesTheDefaultPrinterAsAPdf) {
    QList<CekiTopu> toplar;
    for (int i = 1; i <= 89; ++i)
        toplar.append({QStringLiteral("12.50"), QStringLiteral("3"), QStringLiteral("DŞN%1").arg(i),
                       QStringLiteral("Mavi"), QStringLiteral("4.00")});
    StandartCekiListesi rapor;
    rapor.musteri = QStringLiteral("Akın Tekstil");
    ASSERT_TRUE(StandartCeki::doldur(toplar, rapor));
    ASSERT_TRUE(RaporYazici::yazdir(rapor));
    EXPECT_EQ(Sayfalar(0), 2);
    EXPECT_NEAR(boyut.width(), 210 * Pt, 1);
    EXPECT_NEAR(boyut.height(), 310 * Pt, 1);
    EXPECT_TRUE(Var(QStringLiteral("DŞN89")));
    EXPECT_TRUE(Var(QStringLiteral("Akın")));

    // The pattern-grouped list: six patterns, two runs, one job each.
    QList<DesenTopu> desenli;
    for (int p = 1; p <= 6; ++p)
        desenli.append({QStringLiteral("10.00"), 1, QStringLiteral("Desen%1").arg(p),
                        QStringLiteral("Kırmızı"), QStringLiteral("B%1").arg(p)});
    DesenGrupPenceresi dlg(DesenGruplari::Kaynak::Detay, desenli,
                           {QStringLiteral("Akın"), QStringLiteral("5"), QStringLiteral("6"),
                            QStringLiteral("60.00"), QStringLiteral("6"), QStringLiteral("RENK")});
    dlg.show();
    auto* ceki = dlg.findChild<QPushButton*>("btnCekiListe");
    ASSERT_TRUE(QTest::qWaitFor([ceki] { return ceki->isEnabled(); }, 5000));
    ceki->click();
    EXPECT_EQ(Sayfalar(1), 1);
    EXPECT_NEAR(boyut.height(), 297 * Pt, 1) << "A4";
    EXPECT_TRUE(Var(QStringLiteral("Desen5")));
    EXPECT_EQ(Sayfalar(2), 1);
    EXPECT_TRUE(Var(QStringLiteral("Desen6")));
    EXPECT_EQ(IsAdlari(), QStringList(3, SayfaliRapor::isAdi()));
}

// Printing at once with no printer at all: the operator is told and may look
// at the list instead (No, the default, leaves it).
TEST(CekiYazicisiz, SaysSoAndOffersThePreview) {
    OzelCups cups;
    QString hata;
    if (!cups.Baslat(hata))
        GTEST_SKIP() << hata.toStdString();
    StandartCekiListesi rapor;
    ASSERT_TRUE(
        StandartCeki::doldur({{QStringLiteral("12.50"), QStringLiteral("3"), QStringLiteral("D1"),
                               QStringLiteral("Mavi"), QStringLiteral("4.00")}},
                             rapor));
    const auto soru = [&](QMessageBox::StandardButton cevap, bool& onizlendi) {
        return ModalPencereIle(
            [&] {
                onizlendi =
                    ModalPencereIle([&] { RaporYazici::cikar(rapor, true, nullptr); },
                                    [](QWidget* w) { w->close(); }, "QPrintPreviewDialog", 10000);
            },
            [&](QWidget* w) {
                auto* kutu = static_cast<QMessageBox*>(w);
                EXPECT_TRUE(kutu->text().startsWith("Varsayılan yazıcı yok"))
                    << kutu->text().toStdString();
                EXPECT_EQ(kutu->defaultButton(), kutu->button(QMessageBox::No));
                kutu->button(cevap)->click();
            },
            "QMessageBox", 10000);
    };
    bool onizlendi = true;
    ASSERT_TRUE(soru(QMessageBox::No, onizlendi));
    EXPECT_FALSE(onizlendi);
    ASSERT_TRUE(soru(QMessageBox::Yes, onizlendi));
    EXPECT_TRUE(onizlendi);
}
