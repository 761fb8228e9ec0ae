// The metre counter and the station's ports through real pseudo-terminals:
// the test is the counter (or the printer) on the master end.
#include "core/config/ayarlar.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/istasyonportlari.h"
#include "core/devices/metresayaci.h"
#include "core/devices/seriport.h"
#include "ptycifti.h"
#include "testortam.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray PortBaytlari(std::initializer_list<int> b) {
    QByteArray sonuc;
    for (int x : b)
        sonuc.append(char(x));
    return sonuc;
}

// How often the event loop went to sleep within ms: a loop spinning on a dead
// port never sleeps long, so it wakes hundreds of thousands of times.
int Uyanmalar(int ms) {
    int sayi = 0;
    QEventLoop dongu;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &dongu, [&sayi] { ++sayi; });
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
    return sayi;
}

// A counter on a pseudo-terminal feeding the station's metre reading.
class SayacHatti : public ::testing::Test {
protected:
    void hazirla(const QString& model) {
        ASSERT_TRUE(pty.gecerli());
        port.setCihaz(pty.yol());
        ASSERT_TRUE(port.ac()) << port.sonHata().toStdString();
        sayac.setSayacTip(model);
        sayac.setYazdirHazir(true);
        QObject::connect(&port, &SeriPort::veriGeldi, &sayac,
                         &MetreSayaci::commPortMetreReceiveData);
    }
    // Writes a chunk and waits until the port has delivered all of it; the
    // counter, connected first, has read it by then.
    void gonder(const QByteArray& veri) {
        qsizetype gelen = 0;
        QObject baglam;
        QObject::connect(&port, &SeriPort::veriGeldi, &baglam,
                         [&](const QByteArray& parca) { gelen += parca.size(); });
        pty.yaz(veri);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gelen >= veri.size(); }, 3000));
    }

    PtyCifti pty;
    SeriPort port;
    MetreSayaci sayac;
    QSignalSpy gosterge{&sayac, &MetreSayaci::gostergeDegisti};
    QSignalSpy yazdir{&sayac, &MetreSayaci::yazdirIstendi};
};

TEST_F(SayacHatti, HitechOkumaGostergeVeHemenYazdir) {
    hazirla(QStringLiteral("HITECH"));
    gonder("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("38.90"));
    EXPECT_EQ(yazdir.count(), 1);
}

TEST_F(SayacHatti, BeijerIkiParcadaOkunurYazdirGecikir) {
    hazirla(QStringLiteral("BEIJER"));
    gonder("DESEN ALTIN0038.9");
    EXPECT_EQ(gosterge.count(), 0);
    pty.yaz("038.9021/09/2021 14:17\r\n");
    ASSERT_TRUE(gosterge.wait(2000));
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("38.90"));
    // The print action follows through the deferred-record timer, once.
    EXPECT_EQ(yazdir.count(), 0);
    EXPECT_TRUE(yazdir.wait(1000));
    QTest::qWait(MetreSayaci::GecikmeliKayitMs + kYoklukSuresiMs);
    EXPECT_EQ(yazdir.count(), 1);
}

TEST_F(SayacHatti, Brl305Okuma) {
    hazirla(QStringLiteral("BRL-305"));
    gonder("00123.5m\"");
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("123.50"));
    EXPECT_EQ(yazdir.count(), 1);
}

TEST_F(SayacHatti, Vos402Cerceveleri) {
    hazirla(QStringLiteral("Vos402"));
    gonder(PortBaytlari({0x00, 0x04, 0xD2, 0x00}));
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("12.34"));
    gonder(PortBaytlari({0x00, 0x00, 0x05, 0x80})); // status bit 7: dropped
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("12.34"));
    EXPECT_EQ(yazdir.count(), 0);
    gonder(PortBaytlari({0xFF, 0x00, 0x00, 0x00})); // end of roll
    EXPECT_EQ(yazdir.count(), 1);
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("12.34"));
    gonder(PortBaytlari({0x00, 0x00, 0x05, 0x00}));
    EXPECT_EQ(sayac.gosterge(), QStringLiteral(".05"));
}

TEST_F(SayacHatti, Vos402CerceveleriParcalarArasindaSirayla) {
    hazirla(QStringLiteral("Vos402"));
    gonder(PortBaytlari({0x00, 0x04}));
    gonder(PortBaytlari({0xD2, 0x00}));
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("12.34"));
    // The final count and the end-of-roll frame in one write: the roll gets that count.
    QString yazdirildigindaGosterge;
    QObject::connect(&sayac, &MetreSayaci::yazdirIstendi, &sayac,
                     [&] { yazdirildigindaGosterge = sayac.gosterge(); });
    pty.yaz(PortBaytlari({0x00, 0x10, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(yazdir.wait(2000));
    EXPECT_EQ(yazdirildigindaGosterge, QStringLiteral("40.96"));
}

TEST_F(SayacHatti, KapanirkenGelmisBaytlarTeslimEdilir) {
    hazirla(QStringLiteral("Vos402"));
    QSignalSpy veri(&port, &SeriPort::veriGeldi);
    pty.yaz(PortBaytlari({0x00, 0x04, 0xD2, 0x00}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return port.teslimBekliyor(); }, 3000));
    port.kapat();
    ASSERT_EQ(veri.count(), 1);
    EXPECT_EQ(veri.at(0).at(0).toByteArray(), PortBaytlari({0x00, 0x04, 0xD2, 0x00}));
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("12.34"));
}

// The cable is pulled: the port closes itself, says why, and the program does
// not spin on the dead line while nobody watches the port.
TEST_F(SayacHatti, KopanPortKendiniKapatirDonmez) {
    hazirla(QStringLiteral("Vos402"));
    QSignalSpy koptu(&port, &SeriPort::koptu);
    pty.anaUcuKapat();
    EXPECT_LT(Uyanmalar(500), 200) << "the event loop spins on the dead port";
    EXPECT_FALSE(port.acikMi());
    ASSERT_EQ(koptu.count(), 1);
    EXPECT_FALSE(koptu.first().at(0).toString().isEmpty());
}

TEST_F(SayacHatti, YazdirHazirDegilkenGelenOkunmadanAtilir) {
    hazirla(QStringLiteral("BEIJER"));
    sayac.setYazdirHazir(false);
    gonder("ALTIN0038.9038.90"); // not kept for later either
    sayac.setYazdirHazir(true);
    gonder("21/09/2021");
    EXPECT_EQ(gosterge.count(), 0);
    gonder("ALTIN0041.2041.2022/09/2021");
    EXPECT_EQ(sayac.gosterge(), QStringLiteral("41.20"));
}

// Ports named through the [Portlar] map; every ComN points at a path that
// does not exist unless the test says otherwise.
Ayarlar PortAyarlari(const QString& yok) {
    Ayarlar a;
    for (int i = 0; i < int(a.Com.size()); ++i)
        a.Com[i] = yok + QString::number(i + 1);
    a.LPT = yok + QStringLiteral("lpt");
    a.SayacTip = QStringLiteral("Vos402");
    a.MetrePort = QStringLiteral("Com4");
    a.YaziciPort = QStringLiteral("Com1");
    return a;
}

class IstasyonPortlariTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(metrePty.gecerli());
        ASSERT_TRUE(yaziciPty.gecerli());
        zpl.ZplComPort = &yaziciPort;
        ayar = PortAyarlari(klasor.filePath(QStringLiteral("yok")));
        portlar.setIzlemeAraligi(300);
        portlar.setSessizlikAraligi(100);
    }

    QTemporaryDir klasor;
    PtyCifti metrePty;
    PtyCifti yaziciPty;
    SeriPort metre;
    SeriPort yaziciPort;
    EtiketCiktisi zpl;
    IstasyonPortlari portlar{&metre, &zpl};
    Ayarlar ayar;
};

TEST_F(IstasyonPortlariTest, SessizSaglikliPortAcikKalirKaybolanCihazYenidenAcilir) {
    const QString baglanti = klasor.filePath(QStringLiteral("sayac"));
    ASSERT_TRUE(QFile::link(metrePty.yol(), baglanti));
    ayar.Com[3] = baglanti;
    QSignalSpy panel(&portlar, &IstasyonPortlari::metrePaneli);
    QSignalSpy yeniden(&portlar, &IstasyonPortlari::metrePortuYenidenAcildi);
    QSignalSpy veri(&metre, &SeriPort::veriGeldi);
    portlar.portBak(ayar);
    ASSERT_TRUE(metre.acikMi());
    ASSERT_GE(panel.count(), 1);
    EXPECT_EQ(panel.last().at(0).toString(), QStringLiteral("Com4"));
    EXPECT_EQ(panel.last().at(1).value<QColor>(), IstasyonPortlari::Yesil);
    EXPECT_TRUE(portlar.izlemeCalisiyor());

    // A counter silent between rolls: several watch rounds pass, the port
    // stays open and what it sends next arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portlar.sessizlikSayisi() > 2; }, 5000));
    EXPECT_EQ(yeniden.count(), 0);
    ASSERT_TRUE(metre.acikMi());
    metrePty.yaz(PortBaytlari({0, 4, 0xD2, 0}));
    ASSERT_TRUE(veri.wait(3000));
    EXPECT_EQ(veri.last().at(0).toByteArray(), PortBaytlari({0, 4, 0xD2, 0}));

    // The device goes away (a pulled adapter): the watch cycles the port,
    // red until it is back, green again once it is.
    ASSERT_TRUE(QFile::remove(baglanti));
    ASSERT_TRUE(yeniden.wait(3000));
    EXPECT_FALSE(yeniden.last().at(0).toBool());
    EXPECT_EQ(portlar.metrePanelRengi(), IstasyonPortlari::Kirmizi);
    ASSERT_TRUE(QFile::link(metrePty.yol(), baglanti));
    ASSERT_TRUE(QTest::qWaitFor([&] { return metre.acikMi(); }, 3000));
    EXPECT_EQ(portlar.metrePanelRengi(), IstasyonPortlari::Yesil);
}

TEST_F(IstasyonPortlariTest, AcilamayanPortKirmiziSonraGelinceYesil) {
    const QString baglanti = klasor.filePath(QStringLiteral("sayac"));
    ayar.Com[3] = baglanti;
    QSignalSpy yeniden(&portlar, &IstasyonPortlari::metrePortuYenidenAcildi);
    portlar.portBak(ayar);
    EXPECT_FALSE(metre.acikMi());
    EXPECT_EQ(portlar.metrePanelRengi(), IstasyonPortlari::Kirmizi);
    EXPECT_TRUE(portlar.izlemeCalisiyor());
    ASSERT_TRUE(yeniden.wait(2000));
    EXPECT_FALSE(yeniden.last().at(0).toBool());

    // The device appears: the next watch round opens it.
    ASSERT_TRUE(QFile::link(metrePty.yol(), baglanti));
    ASSERT_TRUE(QTest::qWaitFor([&] { return metre.acikMi(); }, 3000));
    EXPECT_EQ(portlar.metrePanelRengi(), IstasyonPortlari::Yesil);
}

TEST_F(IstasyonPortlariTest, SayacYokkenPortAcilmazIzlemeBaslamaz) {
    ayar.Com[3] = metrePty.yol();
    ayar.SayacVar = false;
    ayar.OtoRunPort = true;
    portlar.portBak(ayar);
    EXPECT_FALSE(metre.acikMi());
    EXPECT_FALSE(portlar.izlemeCalisiyor());
    EXPECT_EQ(portlar.metrePanelRengi(), IstasyonPortlari::Kirmizi);
    QTest::qWait(kYoklukSuresiMs);
    EXPECT_FALSE(metre.acikMi());
}

TEST_F(IstasyonPortlariTest, OtoRunPortKapaliykenIzlemeYok) {
    ayar.Com[3] = metrePty.yol();
    ayar.OtoRunPort = false;
    portlar.portBak(ayar);
    EXPECT_TRUE(metre.acikMi());
    EXPECT_FALSE(portlar.izlemeCalisiyor());
}

// The label printer's adapter is pulled: its port closes instead of spinning
// on the dead line, its panel turns red at once, and the watch opens it again
// when the adapter is back, without the counter's OtoRunPort.
TEST_F(IstasyonPortlariTest, OlenYaziciPortuKirmiziBeklerGeriGelinceYesil) {
    const QString baglanti = klasor.filePath(QStringLiteral("yazici"));
    ASSERT_TRUE(QFile::link(yaziciPty.yol(), baglanti));
    ayar.Com[0] = baglanti;
    ayar.OtoRunPort = false;
    portlar.portBak(ayar);
    ASSERT_TRUE(yaziciPort.acikMi());
    EXPECT_EQ(portlar.yaziciPanelRengi(), IstasyonPortlari::Yesil);
    EXPECT_TRUE(portlar.yaziciIzlemeCalisiyor());

    QSignalSpy panel(&portlar, &IstasyonPortlari::yaziciPaneli);
    yaziciPty.anaUcuKapat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yaziciPort.acikMi(); }, 3000));
    ASSERT_FALSE(panel.isEmpty());
    EXPECT_EQ(panel.last().at(0).toString(), QStringLiteral("Com1"));
    EXPECT_EQ(panel.last().at(1).value<QColor>(), IstasyonPortlari::Kirmizi);
    EXPECT_FALSE(yaziciPort.sonHata().isEmpty());
    EXPECT_LT(Uyanmalar(500), 200) << "the event loop spins on the dead port";
    EXPECT_FALSE(yaziciPort.acikMi());
    EXPECT_EQ(portlar.yaziciPanelRengi(), IstasyonPortlari::Kirmizi);

    PtyCifti yeni;
    ASSERT_TRUE(yeni.gecerli());
    ASSERT_TRUE(QFile::remove(baglanti));
    ASSERT_TRUE(QFile::link(yeni.yol(), baglanti));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yaziciPort.acikMi(); }, 3000));
    EXPECT_EQ(portlar.yaziciPanelRengi(), IstasyonPortlari::Yesil);
    portlar.durdur();
    EXPECT_FALSE(portlar.yaziciIzlemeCalisiyor());
}

TEST_F(IstasyonPortlariTest, YaziciPortuSecimi) {
    ayar.Com[6] = yaziciPty.yol();
    ayar.YaziciPort = QStringLiteral("Com7");
    QSignalSpy panel(&portlar, &IstasyonPortlari::yaziciPaneli);
    portlar.portBak(ayar);
    EXPECT_EQ(zpl.BaglantiYeri, EtiketCiktisi::btComPort);
    EXPECT_TRUE(yaziciPort.acikMi());
    EXPECT_EQ(yaziciPort.cihaz(), yaziciPty.yol());
    ASSERT_EQ(panel.count(), 1);
    EXPECT_EQ(panel.last().at(0).toString(), QStringLiteral("Com7"));
    EXPECT_EQ(panel.last().at(1).value<QColor>(), IstasyonPortlari::Yesil);

    // Capitals name no port: the device stays, the port is reopened on it.
    ayar.YaziciPort = QStringLiteral("COM7");
    ayar.Com[6] = klasor.filePath(QStringLiteral("baska"));
    portlar.portBak(ayar);
    EXPECT_EQ(yaziciPort.cihaz(), yaziciPty.yol());
    EXPECT_TRUE(yaziciPort.acikMi());

    ayar.YaziciPort = QStringLiteral("USB");
    portlar.portBak(ayar);
    EXPECT_EQ(zpl.BaglantiYeri, EtiketCiktisi::btUSB);
    EXPECT_FALSE(yaziciPort.acikMi());
    EXPECT_EQ(portlar.yaziciPanelRengi(), IstasyonPortlari::Mavi);

    ayar.YaziciPort = QStringLiteral("LPT");
    portlar.portBak(ayar);
    EXPECT_EQ(zpl.BaglantiYeri, EtiketCiktisi::btLpt);
    EXPECT_EQ(zpl.LptYolu, ayar.LPT);

    // A serial port that cannot be opened is a red panel, not an error.
    ayar.YaziciPort = QStringLiteral("Com2");
    portlar.portBak(ayar);
    EXPECT_FALSE(yaziciPort.acikMi());
    EXPECT_EQ(portlar.yaziciPanelRengi(), IstasyonPortlari::Kirmizi);
}

} // namespace
