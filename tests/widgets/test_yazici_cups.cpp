// The default printer against a private CUPS server with two file-device
// queues: one colour (DeskJet driver), one monochrome (DYMO label driver).
#include "util/yazici.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A cupsd of our own on a socket in a temporary folder; the client side of
// this process (and of Qt's print support) is pointed at it by environment.
class OzelCups {
public:
    bool Baslat(QString& hata) {
        const QString cupsd =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty() || !klasor_.isValid()) {
            hata = QStringLiteral("cupsd is not installed");
            return false;
        }
        const QString kok = klasor_.path();
        for (const char* alt : {"spool", "cache", "state", "tmp"}) {
            QDir(kok).mkpath(QString::fromLatin1(alt));
        }
        QFile::setPermissions(kok, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                       QFile::ExeGroup);
        soket_ = kok + QStringLiteral("/cups.sock");
        Yaz(QStringLiteral("cupsd.conf"),
            QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                           "<Location />\n Order allow,deny\n Allow all\n</Location>\n"
                           "<Location /admin>\n Order allow,deny\n Allow all\n</Location>\n"
                           "<Policy default>\n <Limit All>\n  Order deny,allow\n </Limit>\n"
                           "</Policy>\n")
                .arg(soket_));
        Yaz(QStringLiteral("cups-files.conf"),
            QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                           "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/error_log\n"
                           "AccessLog %1/access_log\nPageLog %1/page_log\nFileDevice Yes\n")
                .arg(kok));

        sunucu_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sunucu_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), kok + "/cupsd.conf",
                              QStringLiteral("-s"), kok + "/cups-files.conf"});
        if (!sunucu_.waitForStarted(5000) ||
            !QTest::qWaitFor([this] { return QFile::exists(soket_); }, 10000)) {
            hata = QStringLiteral("private cupsd did not start");
            return false;
        }
        // The user default is written to lpoptions under the client's server root.
        qputenv("CUPS_SERVER", soket_.toLocal8Bit());
        qputenv("CUPS_SERVERROOT", kok.toLocal8Bit());
        qputenv("HOME", kok.toLocal8Bit());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        return true;
    }

    bool KuyrukEkle(const QString& ad, const QString& surucu) {
        QProcess lpadmin;
        lpadmin.start(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), ad, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("file:///dev/null"), QStringLiteral("-m"), surucu});
        return lpadmin.waitForFinished(30000) && lpadmin.exitStatus() == QProcess::NormalExit &&
               lpadmin.exitCode() == 0;
    }

    ~OzelCups() {
        if (sunucu_.state() != QProcess::NotRunning) {
            sunucu_.terminate();
            sunucu_.waitForFinished(5000);
        }
    }

private:
    void Yaz(const QString& ad, const QString& metin) {
        QFile dosya(klasor_.filePath(ad));
        if (dosya.open(QIODevice::WriteOnly)) {
            dosya.write(metin.toUtf8());
        }
    }

    QTemporaryDir klasor_;
    QProcess sunucu_;
    QString soket_;
};

} // namespace

TEST(VarsayilanYaziciCups, VarsayilanDegisirGirdiVeRenkBilgisiDogru) {
    OzelCups cups;
    QString hata;
    if (!cups.Baslat(hata)) {
        GTEST_SKIP() << hata.toStdString();
    }
    if (!cups.KuyrukEkle(QStringLiteral("Renkli"),
                         QStringLiteral("drv:///sample.drv/deskjet.ppd")) ||
        !cups.KuyrukEkle(QStringLiteral("Etiket"), QStringLiteral("drv:///sample.drv/dymo.ppd"))) {
        GTEST_SKIP() << "the sample CUPS drivers are not available";
    }

    // No default chosen yet.
    EXPECT_EQ(kt::VarsayilanYazici(false, false), QString());

    // A whole "name,driver,port" entry is accepted; only the name counts.
    ASSERT_TRUE(kt::VarsayilanYaziciYap(QStringLiteral("Renkli,winspool,Ne00:")));
    EXPECT_EQ(kt::VarsayilanYazici(true, false), QStringLiteral("Renkli"));
    EXPECT_EQ(kt::VarsayilanYazici(true, true), QStringLiteral("Renkli  ==> Renklı"));
    const QStringList parcalar = kt::VarsayilanYazici(false, false).split(QLatin1Char(','));
    ASSERT_EQ(parcalar.size(), 3) << kt::VarsayilanYazici(false, false).toStdString();
    EXPECT_EQ(parcalar.at(0), QStringLiteral("Renkli"));
    EXPECT_EQ(parcalar.at(1), QStringLiteral("HP DeskJet Series"));
    EXPECT_EQ(parcalar.at(2), QStringLiteral("file:///dev/null"));

    ASSERT_TRUE(kt::VarsayilanYaziciYap(QStringLiteral("Etiket")));
    EXPECT_EQ(kt::VarsayilanYazici(true, true), QStringLiteral("Etiket  ==> Siyah Bayaz"));
    // Choosing the current default again is a success that changes nothing.
    EXPECT_TRUE(kt::VarsayilanYaziciYap(kt::VarsayilanYazici(false, false)));

    EXPECT_FALSE(kt::VarsayilanYaziciYap(QStringLiteral("YokBoyle,winspool,Ne00:")));
    EXPECT_EQ(kt::VarsayilanYazici(true, false), QStringLiteral("Etiket"));
}
