// Sending a prepared workbook by mail through a local SMTP server.
#include "core/reports/mailgonderimi.h"
#include "core/reports/smtpgonderici.h"
#include "testortam.h"
#include "yerelsmtp.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

SmtpGonderici::Mesaj OrnekMesaj(const QString& ek, quint16 port) {
    SmtpGonderici::Mesaj m;
    m.sunucu = QStringLiteral("127.0.0.1:%1").arg(port);
    m.gonderen = "sevk@fabrika.com";
    m.alicilar = {"ali@ayse.com"};
    m.kopyalar = SmtpGonderici::AdresleriAyir(" muhasebe@fabrika.com; ; patron@fabrika.com,");
    m.konu = "Sevk Listesi Ağustos";
    m.govde = "Merhaba,\r\nsevk listesi ektedir.";
    m.ekDosya = ek;
    m.ekAdi = "AYŞE_12.xls";
    return m;
}

TEST(SmtpGonderici, ServerAddresses) {
    const struct {
        const char* ayar;
        const char* adres;
    } durumlar[] = {
        {"", ""},
        {"  ", ""},
        {"mail.fabrika.com", "smtp://mail.fabrika.com:587"},
        {"mail.fabrika.com:25", "smtp://mail.fabrika.com:25"},
        {"mail.fabrika.com:465", "smtps://mail.fabrika.com:465"},
        {"smtps://mail.fabrika.com", "smtps://mail.fabrika.com"},
        {" smtp://mail.fabrika.com:2525 ", "smtp://mail.fabrika.com:2525"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SmtpGonderici::SunucuAdresi(d.ayar), d.adres) << d.ayar;
}

TEST(SmtpGonderici, TheMessageArrivesWithItsAttachmentIntact) {
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    TestProgramKlasoru klasor;
    // Bytes of every value, line breaks and a long run, as a workbook has them.
    QByteArray veri;
    for (int i = 0; i < 70000; ++i)
        veri.append(char(i * 7 % 256));
    veri.append("\r\n.\r\n\n.\n");
    const QString ek = klasor.dosya("uis1.XLS");
    DosyaYazTest(ek, veri);

    SmtpGonderici g;
    ASSERT_TRUE(g.gonder(OrnekMesaj(ek, sunucu.port()))) << g.ayrinti().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 1; }, 10000));
    const QJsonObject m = sunucu.mesaj(0, hata);
    ASSERT_FALSE(m.isEmpty()) << hata.toStdString();
    EXPECT_EQ(m.value("from").toString(), "sevk@fabrika.com");
    EXPECT_EQ(m.value("rcpt").toArray().toVariantList(),
              QVariantList({"ali@ayse.com", "muhasebe@fabrika.com", "patron@fabrika.com"}));
    EXPECT_EQ(m.value("subject").toString(), "Sevk Listesi Ağustos");
    EXPECT_EQ(m.value("to").toString(), "ali@ayse.com");
    EXPECT_EQ(m.value("cc").toString(), "muhasebe@fabrika.com, patron@fabrika.com");
    EXPECT_EQ(m.value("body").toString().remove(u'\r').trimmed(),
              "Merhaba,\nsevk listesi ektedir.");
    const QJsonArray ekler = m.value("ekler").toArray();
    ASSERT_EQ(ekler.size(), 1);
    EXPECT_EQ(ekler[0].toObject().value("ad").toString(), "AYŞE_12.xls");
    EXPECT_EQ(QByteArray::fromBase64(ekler[0].toObject().value("veri").toString().toLatin1()),
              veri);
    EXPECT_EQ(sunucu.mesajSayisi(), 1);
}

TEST(SmtpGonderici, FailuresSayWhyAndSendNothing) {
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    TestProgramKlasoru klasor;
    const QString ek = klasor.dosya("a.xls");
    DosyaYazTest(ek, "xls");

    // A password is never sent over a connection without encryption.
    SmtpGonderici::Mesaj m = OrnekMesaj(ek, sunucu.port());
    m.kullanici = "sevk";
    m.sifre = "gizli";
    SmtpGonderici g;
    EXPECT_FALSE(g.gonder(m));
    EXPECT_EQ(g.hata(), "Mail sunucusu şifreli bağlantı sunmuyor; şifre gönderilmedi.");

    // Nobody listening.
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const quint16 kapali = bos.serverPort();
    bos.close();
    EXPECT_FALSE(g.gonder(OrnekMesaj(ek, kapali)));
    EXPECT_EQ(g.hata(), "Mail sunucusuna bağlanılamadı.");
    EXPECT_FALSE(g.ayrinti().isEmpty());

    const struct {
        std::function<void(SmtpGonderici::Mesaj&)> bozan;
        const char* hata;
    } eksikler[] = {
        {[](SmtpGonderici::Mesaj& x) { x.sunucu.clear(); }, "Mail ayarlarında SMTP Server yok."},
        {[](SmtpGonderici::Mesaj& x) { x.gonderen = " "; },
         "Mail ayarlarında gönderen adres (Bizim Mail Adres) yok."},
        {[](SmtpGonderici::Mesaj& x) { x.alicilar.clear(); }, "Alıcı adres yok."},
        {[](SmtpGonderici::Mesaj& x) { x.ekDosya += "yok"; }, nullptr},
    };
    for (const auto& e : eksikler) {
        SmtpGonderici::Mesaj x = OrnekMesaj(ek, sunucu.port());
        e.bozan(x);
        EXPECT_FALSE(g.gonder(x));
        if (e.hata)
            EXPECT_EQ(g.hata(), e.hata);
        else
            EXPECT_TRUE(g.hata().startsWith("Ek dosya bulunamadı")) << g.hata().toStdString();
    }
    EXPECT_EQ(sunucu.mesajSayisi(), 0);
}

TEST(SmtpGonderici, HeaderTextsCannotAddLines) {
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    TestProgramKlasoru klasor;
    const QString ek = klasor.dosya("a.xls");
    DosyaYazTest(ek, "xls");
    SmtpGonderici::Mesaj m = OrnekMesaj(ek, sunucu.port());
    m.konu = "Sevk\r\nBcc: kotu@baska.com";
    SmtpGonderici g;
    ASSERT_TRUE(g.gonder(m)) << g.ayrinti().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 1; }, 10000));
    const QJsonObject o = sunucu.mesaj(0, hata);
    EXPECT_EQ(o.value("subject").toString(), "Sevk Bcc: kotu@baska.com");
    EXPECT_EQ(o.value("rcpt").toArray().size(), 3);
}

TEST(SmtpGonderici, StartTlsAndLoginWhenTheServerOffersThem) {
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata, true)) << hata.toStdString();
    TestProgramKlasoru klasor;
    const QString ek = klasor.dosya("a.xls");
    DosyaYazTest(ek, QByteArray(5000, 'x'));
    SmtpGonderici::Mesaj m = OrnekMesaj(ek, sunucu.port());
    m.kullanici = "sevk";
    m.sifre = "gizli";

    // The server's certificate is checked: an unknown authority is refused.
    SmtpGonderici g;
    EXPECT_FALSE(g.gonder(m));
    EXPECT_EQ(g.hata(), "Mail sunucusuyla güvenli bağlantı kurulamadı.");

    g.setSertifikaDosyasi(sunucu.sertifika());
    m.sifre = "yanlis";
    EXPECT_FALSE(g.gonder(m));
    EXPECT_EQ(g.hata(), "Mail sunucusu kullanıcı adını veya şifreyi kabul etmedi.");
    EXPECT_EQ(sunucu.mesajSayisi(), 0);

    m.sifre = "gizli";
    ASSERT_TRUE(g.gonder(m)) << g.ayrinti().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 1; }, 10000));
    const QJsonObject o = sunucu.mesaj(0, hata);
    ASSERT_FALSE(o.isEmpty()) << hata.toStdString();
    EXPECT_TRUE(o.value("tls").toBool());
    EXPECT_EQ(o.value("login").toString(), "sevk");
    EXPECT_EQ(QByteArray::fromBase64(
                  o.value("ekler").toArray()[0].toObject().value("veri").toString().toLatin1()),
              QByteArray(5000, 'x'));

    // Without a password STARTTLS is still taken when offered (the server
    // takes no mail before it).
    ASSERT_TRUE(g.gonder(OrnekMesaj(ek, sunucu.port()))) << g.ayrinti().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 2; }, 10000));
    const QJsonObject acik = sunucu.mesaj(1, hata);
    EXPECT_TRUE(acik.value("tls").toBool());
    EXPECT_EQ(acik.value("login").toString(), "");
}

} // namespace

namespace {

// The send runs beside the event loop: baslat returns at once, the loop goes
// on while a server keeps silent, a second send waits its turn, and the
// result comes as a signal.
TEST(MailGonderimi, SendsBesideTheEventLoopAndReportsBySignal) {
    TestProgramKlasoru klasor;
    const QString ek = klasor.dosya("a.xls");
    DosyaYazTest(ek, "xls");

    // Takes the connection and never greets.
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
    MailGonderimi g;
    g.setZamanAsimi(5, 2);
    QSignalSpy bitti(&g, &MailGonderimi::bitti);
    ASSERT_TRUE(g.baslat(OrnekMesaj(ek, sessiz.serverPort())));
    EXPECT_TRUE(g.suruyor());
    EXPECT_FALSE(g.baslat(OrnekMesaj(ek, sessiz.serverPort())));
    bool dondu = false;
    QTimer::singleShot(0, [&] { dondu = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dondu; }, 10000));
    EXPECT_TRUE(g.suruyor()) << "the silent server's time limit ended before the loop turned";
    ASSERT_TRUE(bitti.wait(30000));
    ASSERT_EQ(bitti.count(), 1);
    EXPECT_FALSE(bitti[0][0].toBool());
    EXPECT_FALSE(bitti[0][1].toString().isEmpty());
    EXPECT_FALSE(g.suruyor());

    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    ASSERT_TRUE(g.baslat(OrnekMesaj(ek, sunucu.port())));
    ASSERT_TRUE(bitti.wait(30000));
    ASSERT_EQ(bitti.count(), 2);
    EXPECT_TRUE(bitti[1][0].toBool()) << bitti[1][2].toString().toStdString();
    EXPECT_EQ(sunucu.mesajSayisi(), 1);
}

// A window closed during a send does not wait for it.
TEST(MailGonderimi, ASendOutlivesItsOwner) {
    TestProgramKlasoru klasor;
    const QString ek = klasor.dosya("a.xls");
    DosyaYazTest(ek, "xls");
    YerelSmtp sunucu;
    QString hata;
    ASSERT_TRUE(sunucu.baslat(hata)) << hata.toStdString();
    {
        MailGonderimi g;
        ASSERT_TRUE(g.baslat(OrnekMesaj(ek, sunucu.port())));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return sunucu.mesajSayisi() == 1; }, 30000));
}

} // namespace
