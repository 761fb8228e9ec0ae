// The label printer's three connections: a serial printer on a pseudo-
// terminal, the parallel device as a file, and raw jobs through a private
// CUPS server whose queue writes into a file.
#include "core/devices/cupsyazici.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/etiketdoldurucu.h"
#include "core/devices/etiketsablonu.h"
#include "core/devices/seriport.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "kaynakklasoru.h"
#include "ozelcups.h"
#include "ptycifti.h"
#include "testortam.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList UcSatir{QStringLiteral("^XA"), QStringLiteral("^FDŞİĞ 12.30^FS"),
                          QStringLiteral("^XZ")};
// The same in Windows-1254: Ş İ Ğ are DE DD D0.
const QByteArray UcSatir1254 = "^XA\r\n^FD\xDE\xDD\xD0 12.30^FS\r\n^XZ\r\n";
// A label that declares ZPL's UTF-8 leaves in UTF-8: Ş İ Ğ are C5 9E, C4 B0, C4 9E.
const QStringList Utf8Satirlar{QStringLiteral("^XA^CI28"), QStringLiteral("^FDŞİĞ 12.30^FS"),
                               QStringLiteral("^XZ")};
const QByteArray Utf8Baytlar = "^XA^CI28\r\n^FD\xC5\x9E\xC4\xB0\xC4\x9E 12.30^FS\r\n^XZ\r\n";

class SeriYazici : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.gecerli());
        port.setCihaz(pty.yol());
        ASSERT_TRUE(port.ac()) << port.sonHata().toStdString();
        zpl.ZplComPort = &port;
        zpl.BaglantiYeri = EtiketCiktisi::btComPort;
    }

    PtyCifti pty;
    SeriPort port;
    EtiketCiktisi zpl;
};

TEST_F(SeriYazici, UcSatirBaytBaytVeSatirArasiBekleme) {
    QElapsedTimer sure;
    sure.start();
    ASSERT_TRUE(zpl.AnaDosyaYaz(UcSatir));
    EXPECT_GE(sure.elapsed(), 3 * EtiketCiktisi::SatirAraligiMs);
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::Tamam);
    const QByteArray beklenen = UcSatir1254 + "\r\n";
    EXPECT_EQ(pty.oku(beklenen.size() + 1, 1000), beklenen);
}

TEST_F(SeriYazici, Ci28BildirenEtiketUtf8Gider) {
    ASSERT_TRUE(zpl.AnaDosyaYaz(Utf8Satirlar));
    const QByteArray beklenen = Utf8Baytlar + "\r\n";
    EXPECT_EQ(pty.oku(beklenen.size() + 1, 1000), beklenen);
}

TEST(TPZplKodlama, YalnizCi28KomutuUtf8Secer) {
    const struct {
        QStringList satirlar;
        bool utf8;
    } durumlar[] = {
        {{"^XA", "^CI28", "^XZ"}, true},
        {{"^xa^ci28^fs"}, true},
        {{"^XA^CI27", "^XZ"}, false},
        {{"^FDCI28^FS"}, false}, // field text, not the command
        {{"N", "A10,10,0,4,1,1,N,\"Ş\"", "P1"}, false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EtiketCiktisi::Utf8Mi(d.satirlar), d.utf8) << d.satirlar.join('|').toStdString();
}

TEST_F(SeriYazici, BosEtiketKapaliVeEksikPortHicbirSeyGondermez) {
    EXPECT_FALSE(zpl.AnaDosyaYaz({}));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::Tamam);

    port.kapat();
    EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::PortKapali);

    zpl.ZplComPort = nullptr;
    EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::GonderPortYok);
    EXPECT_TRUE(pty.bekleVeOku(200).isEmpty());
}

// The printer's adapter is pulled (the cable's other end closes): before the
// program noticed, and after its port closed itself. Either way the label is
// not counted as printed, and the reason names the port.
TEST_F(SeriYazici, KopanYaziciEtiketiAlmaz) {
    TestProgramKlasoru programKlasoru;
    for (const bool fark : {false, true}) {
        SCOPED_TRACE(fark ? "noticed" : "not noticed yet");
        PtyCifti uc;
        ASSERT_TRUE(uc.gecerli());
        port.setCihaz(uc.yol());
        ASSERT_TRUE(port.ac());
        uc.anaUcuKapat();
        if (fark) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !port.acikMi(); }, 3000));
        }
        EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir));
        EXPECT_NE(zpl.ErKod, EtiketCiktisi::Tamam);
        EXPECT_TRUE(zpl.SonHata.contains(uc.yol())) << zpl.SonHata.toStdString();
        EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(programKlasoru.yol(), QDate::currentDate()))
                        .contains(zpl.SonHata.toUtf8()));
    }
}

// A printer that takes nothing more (its buffer full, nobody reading): the
// send gives up at its deadline instead of calling the label printed.
TEST_F(SeriYazici, VeriAlmayanYaziciSureSonundaBirakilir) {
    TestProgramKlasoru programKlasoru;
    port.setBaud(115200); // a short deadline for each line
    ASSERT_TRUE(port.ac());
    const QStringList buyuk(400, QString(1000, QLatin1Char('X')));
    EXPECT_FALSE(zpl.AnaDosyaYaz(buyuk));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::CihazHatasi);
    EXPECT_TRUE(zpl.SonHata.contains(QStringLiteral("veri almadı"))) << zpl.SonHata.toStdString();
}

// What a device end received for one label: up to its last command and the
// line end after it.
QByteArray EtiketiOku(PtyCifti& uc) {
    QByteArray gelen;
    QElapsedTimer sure;
    sure.start();
    while (!gelen.contains("^XZ\r\n") && sure.elapsed() < 3000)
        gelen += uc.oku(1, 100);
    return gelen;
}

TEST(ParalelPort, SatirlarCihazaYazilir) {
    PtyCifti lp; // a character device, as /dev/lp0 is
    ASSERT_TRUE(lp.gecerli());
    EtiketCiktisi zpl;
    zpl.BaglantiYeri = EtiketCiktisi::btLpt;
    zpl.LptYolu = lp.yol();
    EXPECT_FALSE(zpl.AnaDosyaYaz({}));
    ASSERT_TRUE(zpl.AnaDosyaYaz(UcSatir));
    EXPECT_EQ(EtiketiOku(lp), UcSatir1254);
    ASSERT_TRUE(zpl.AnaDosyaYaz(Utf8Satirlar));
    EXPECT_EQ(EtiketiOku(lp), Utf8Baytlar);
}

// A label that reaches no device is reported, never written into a file that
// merely carries the device's name: not into a new one where the node is
// missing (as root the program could create it), not into a plain file left
// where the device should be.
TEST(ParalelPort, YalnizVarOlanAygitaYazilir) {
    QTemporaryDir klasor;
    TestProgramKlasoru programKlasoru;
    const QString yok = klasor.filePath(QStringLiteral("lp0"));
    const QString dosya = klasor.filePath(QStringLiteral("lp1"));
    DosyaYazTest(dosya, "eski");
    for (const QString& yol : {yok, dosya, klasor.filePath(QStringLiteral("yok/lp0"))}) {
        SCOPED_TRACE(yol.toStdString());
        EtiketCiktisi zpl;
        zpl.BaglantiYeri = EtiketCiktisi::btLpt;
        zpl.LptYolu = yol;
        EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir));
        EXPECT_EQ(zpl.ErKod, EtiketCiktisi::CihazHatasi);
        EXPECT_TRUE(zpl.SonHata.contains(yol)) << zpl.SonHata.toStdString();
    }
    EXPECT_FALSE(QFile::exists(yok));
    EXPECT_EQ(DosyaIcerigi(dosya), "eski");
}

// An offline printer takes nothing: the write gives up after its time-out,
// events run meanwhile, and the reason is reported. A FIFO stands in for the
// device: without a reader it cannot be opened, with a reader that never
// reads it takes one pipe buffer and then nothing.
TEST(ParalelPort, CevrimDisiYaziciIstasyonuDondurmaz) {
    QTemporaryDir klasor;
    const QByteArray yol = QFile::encodeName(klasor.filePath(QStringLiteral("lp0")));
    ASSERT_EQ(::mkfifo(yol.constData(), 0600), 0);
    TestProgramKlasoru programKlasoru;
    EtiketCiktisi zpl;
    zpl.BaglantiYeri = EtiketCiktisi::btLpt;
    zpl.LptYolu = QFile::decodeName(yol);
    zpl.LptZamanAsimiMs = 300;

    EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir)) << "no reader: the device is not there";
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::CihazHatasi);
    EXPECT_FALSE(zpl.SonHata.isEmpty());

    const int okuyucu = ::open(yol.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(okuyucu, 0);
    const QStringList buyuk(4000, QString(100, QLatin1Char('X')));
    int tik = 0;
    // A second label asked for from those events (the counter's next roll)
    // must not land inside the first: one label at a time.
    bool ikinci = true;
    QString ikinciNeden;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] {
        if (++tik == 1) {
            ikinci = zpl.AnaDosyaYaz(UcSatir);
            ikinciNeden = zpl.SonHata;
        }
    });
    saat.start(10);
    EXPECT_FALSE(zpl.AnaDosyaYaz(buyuk));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::CihazHatasi);
    EXPECT_TRUE(zpl.SonHata.contains(QStringLiteral("veri almadı"))) << zpl.SonHata.toStdString();
    EXPECT_GT(tik, 0) << "events ran while the printer did not take the data";
    EXPECT_FALSE(ikinci);
    EXPECT_EQ(ikinciNeden, QStringLiteral("yazıcı başka bir etiketi basıyor"));
    EXPECT_TRUE(
        DosyaIcerigi(kt::HataLogDosyasi(programKlasoru.yol(), QDate::currentDate())).contains(yol));
    ::close(okuyucu);
}

// Raw queues get no filter, and CUPS writes a file device only through one,
// so the label queue sends to a socket the test listens on, as a network
// label printer would take it. One server for the suite: libcups keeps the
// server address and home folder of the first use for the whole process.
class HamYazici : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cups = std::make_unique<OzelCups>();
        yazici = std::make_unique<QTcpServer>();
        if (!cups->Baslat(hata))
            return;
        if (!yazici->listen(QHostAddress::LocalHost) ||
            !cups->KuyrukEkle(QStringLiteral("Etiket"), QString(),
                              QStringLiteral("socket://127.0.0.1:%1").arg(yazici->serverPort())) ||
            !cups->KuyrukEkle(QStringLiteral("Ofis"), QString(),
                              QStringLiteral("file:///dev/null")))
            hata = QStringLiteral("the test queues could not be set up");
    }
    static void TearDownTestSuite() {
        yazici.reset();
        cups.reset();
    }

    void SetUp() override {
        if (!hata.isEmpty())
            GTEST_SKIP() << hata.toStdString();
        QObject::connect(yazici.get(), &QTcpServer::newConnection, &baglam, [this] {
            while (QTcpSocket* baglanti = yazici->nextPendingConnection()) {
                ++isSayisi;
                QObject::connect(baglanti, &QTcpSocket::readyRead, &baglam,
                                 [this, baglanti] { alinan += baglanti->readAll(); });
                QObject::connect(baglanti, &QTcpSocket::disconnected, baglanti,
                                 &QObject::deleteLater);
            }
        });
        zpl.BaglantiYeri = EtiketCiktisi::btUSB;
    }

    // Waits until adet bytes arrived (or the time is up), then watches a while
    // longer so that anything extra would show.
    QByteArray ciktiBekle(qsizetype adet) {
        if (QTest::qWaitFor([&] { return alinan.size() >= adet; }, 15000))
            QTest::qWait(kYoklukSuresiMs);
        return alinan;
    }

    static inline std::unique_ptr<OzelCups> cups;
    static inline std::unique_ptr<QTcpServer> yazici;
    static inline QString hata;
    QObject baglam; // ends this test's connections
    QByteArray alinan;
    int isSayisi = 0;
    EtiketCiktisi zpl;
};

TEST_F(HamYazici, VarsayilanYaziciSecilirVeDegistirilir) {
    TestProgramKlasoru programKlasoru;
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral("Ofis")));
    EXPECT_EQ(zpl.VarsayilanYazici(), QStringLiteral("Ofis"));
    EXPECT_EQ(zpl.VarsayilanYazici(true), QStringLiteral("Ofis  ==> Siyah Bayaz"));
    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral(" Etiket ")));
    EXPECT_EQ(zpl.VarsayilanYazici(), QStringLiteral("Etiket"));
    EXPECT_EQ(zpl.GecerliYazici, QStringLiteral("Etiket"));
    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral("Etiket"))); // already the default
    EXPECT_FALSE(CupsYazici::varsayilanSec(QString()));
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirim.count(), 0);
    // A printer that cannot be made the default is told, and the default stays.
    EXPECT_FALSE(CupsYazici::varsayilanSec(QStringLiteral("YokBoyle")));
    EXPECT_EQ(zpl.VarsayilanYazici(), QStringLiteral("Etiket"));
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_TRUE(bildirim.at(0).at(1).toString().contains("YokBoyle"));
}

TEST_F(HamYazici, UcSatirTekHamIsOlarakDegismedenGider) {
    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral("Etiket")));
    QStringList kopya;
    zpl.EtiketMemo = &kopya;
    ASSERT_TRUE(zpl.AnaDosyaYaz(UcSatir));
    const QByteArray beklenen = UcSatir1254 + "\r\n\r\n";
    EXPECT_EQ(ciktiBekle(beklenen.size()), beklenen);
    EXPECT_EQ(isSayisi, 1);
    EXPECT_EQ(kopya, UcSatir + QStringList{QStringLiteral("\r\n")});
}

TEST_F(HamYazici, Ci28BildirenEtiketUtf8Gider) {
    zpl.GecerliYazici = QStringLiteral("Etiket");
    ASSERT_TRUE(zpl.AnaDosyaYaz(Utf8Satirlar));
    const QByteArray beklenen = Utf8Baytlar + "\r\n\r\n";
    EXPECT_EQ(ciktiBekle(beklenen.size()), beklenen);
}

// Our sample ZPL label, filled with a Turkish customer name, reaches the
// printer as UTF-8 behind its ^CI28.
TEST(OrnekZplEtiketi, TurkceHarflerUtf8Gider) {
    const EtiketSablonu sablon = EtiketSablonu::metinDosyasiYukle(
        QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/test.zvos"));
    ASSERT_TRUE(sablon.tamam());
    EtiketGirdisi g;
    g.musteri = QStringLiteral("Ayşe'nin Kumaş");
    g.metre = QStringLiteral("12.30");
    g.barkod = QStringLiteral("10328170632");
    const EtiketSonucu dolu = EtiketDeiskenMi(sablon.satirlar(), g);
    ASSERT_TRUE(dolu.baslikVar);

    PtyCifti lp;
    ASSERT_TRUE(lp.gecerli());
    EtiketCiktisi zpl;
    zpl.BaglantiYeri = EtiketCiktisi::btLpt;
    zpl.LptYolu = lp.yol();
    ASSERT_TRUE(zpl.AnaDosyaYaz(dolu.satirlar));
    const QByteArray cikti = EtiketiOku(lp);
    const qsizetype ci28 = cikti.indexOf("^CI28");
    const qsizetype baslik = cikti.indexOf("^FDAY\xC5\x9E"
                                           "E'N\xC4\xB0N KUMA\xC5\x9E^FS");
    ASSERT_GE(ci28, 0) << cikti.toStdString();
    EXPECT_GT(baslik, ci28) << cikti.toStdString();
}

TEST_F(HamYazici, SinirdaBasilirFazlasiReddedilir) {
    zpl.GecerliYazici = QStringLiteral("Etiket");
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    // One line plus CR LF and the two closing pairs: 6 characters more.
    const QString fazla(EtiketCiktisi::HamSinir - 5, QLatin1Char('A'));
    const QString sinir(EtiketCiktisi::HamSinir - 6, QLatin1Char('A'));
    // The station asks the same question before it stores a roll.
    EXPECT_FALSE(zpl.EtiketSigarMi({fazla}));
    EXPECT_TRUE(zpl.EtiketSigarMi({sinir}));
    // Under ^CI28 a Turkish letter is two bytes.
    EXPECT_FALSE(zpl.EtiketSigarMi({QStringLiteral("^CI28"), sinir.left(sinir.size() - 8) + "Ş"}));
    EXPECT_TRUE(zpl.EtiketSigarMi({QStringLiteral("^CI28"), sinir.left(sinir.size() - 9) + "Ş"}));
    EtiketCiktisi seri;
    seri.BaglantiYeri = EtiketCiktisi::btComPort;
    EXPECT_TRUE(seri.EtiketSigarMi({fazla})) << "a port takes any length";
    EXPECT_FALSE(zpl.AnaDosyaYaz({fazla}));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::BoyutBuyuk);
    // The refusal is queued: the print action is over before anyone shows it.
    EXPECT_EQ(bildirim.count(), 0);
    ASSERT_TRUE(bildirim.wait(2000));
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.first().at(1).toString(), QStringLiteral("BOYUT BUYUK. YAILAMAZ"));
    QTest::qWait(kYoklukSuresiMs);
    EXPECT_TRUE(alinan.isEmpty());
    EXPECT_EQ(isSayisi, 0);

    ASSERT_TRUE(zpl.AnaDosyaYaz({sinir}));
    const QByteArray beklenen = sinir.toLatin1() + "\r\n\r\n\r\n";
    ASSERT_EQ(beklenen.size(), EtiketCiktisi::HamSinir);
    EXPECT_EQ(ciktiBekle(beklenen.size()), beklenen);
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirim.count(), 1);
}

TEST_F(HamYazici, BosEtiketIsAcmaz) {
    zpl.GecerliYazici = QStringLiteral("Etiket");
    EXPECT_FALSE(zpl.AnaDosyaYaz({}));
    QTest::qWait(kYoklukSuresiMs);
    EXPECT_TRUE(alinan.isEmpty());
    EXPECT_EQ(isSayisi, 0);
}

TEST_F(HamYazici, OlmayanYaziciHataOlur) {
    zpl.GecerliYazici = QStringLiteral("YokBoyle");
    TestProgramKlasoru programKlasoru;
    EXPECT_FALSE(zpl.AnaDosyaYaz(UcSatir));
    EXPECT_EQ(zpl.ErKod, EtiketCiktisi::CihazHatasi);
}

} // namespace
