/*
 * Checks how a local version is compared with a server's reply, first through a table and then end
 * to end against a one-shot HTTP server on the loopback interface. The checker fetches a text
 * body, takes its first version and emits either that newer version or a current-version message,
 * followed by its finished signal. Of the two end-to-end cases, only the newer version writes the
 * updater settings file into the program folder.
 */
#include "core/app/surumdenetimi.h"
#include "core/config/inidosya.h"
#include "testortam.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

using K = SurumDenetimi::Karsilastirma;

TEST(SurumDenetimi, ComparisonTable) {
    const struct {
        const char* yerel;
        const char* sunucu;
        K sonuc;
    } durumlar[] = {
        {"1.0.0.1", "1.0.0.1", K::Guncel},
        {"1.0.0.1", "1.0.0.2\nnotlar", K::YeniSurumVar},
        {"1.0.0.1", "1.0.0.0", K::Guncel},
        {"1.0.0.1", "", K::Guncel},    // empty counts as 0.0.0.0
        {"1.0.0.1", "2.0", K::Guncel}, // 20 < 1001: numbers without dots
        {"1.0.0.1", "1.0.1.0", K::YeniSurumVar},
        {"1.0.0.1", "1.0.0.x", K::Gecersiz},
        {"1.0.0.1", "<html>", K::Gecersiz},
        {"1.0.0.1", "99999999999999999999999", K::YeniSurumVar},
        {"1.0.0.1", "  1.0.0.1  \r\n", K::Guncel},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SurumDenetimi::karsilastir(d.yerel, QString::fromLatin1(d.sunucu)), d.sonuc)
            << d.sunucu;
}

// A one-shot HTTP server on the loopback interface that answers with a body.
class TekCevapSunucusu : public QTcpServer {
public:
    explicit TekCevapSunucusu(QByteArray govde) : govde_(std::move(govde)) {
        // Port 0 by default, so the system picks a free port, which adres() reads back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // The request is drained unparsed; Content-Length and Connection: close let the
                // client find the end of the body.
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(govde_.size()) +
                         "\r\nConnection: close\r\n\r\n" + govde_);
                s->disconnectFromHost();
            });
        });
    }
    QUrl adres() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/KuponTakip.txt").arg(serverPort()));
    }

private:
    QByteArray govde_;
};

TEST(SurumDenetimi, NewerVersionIsAnnouncedAndUpdaterSettingsWritten) {
    TestProgramKlasoru klasor;
    TekCevapSunucusu sunucu("1.0.0.9\n");
    SurumDenetimi denetim(klasor.yol(), "KuponTakip", "1.0.0.1");
    QSignalSpy yeni(&denetim, &SurumDenetimi::yeniSurumVar);
    QSignalSpy bitti(&denetim, &SurumDenetimi::bitti);
    denetim.baslat(sunucu.adres());
    // wait runs the event loop so both the socket and the checker get to work; five seconds bounds
    // a check that hangs.
    ASSERT_TRUE(bitti.wait(5000));
    ASSERT_EQ(yeni.size(), 1);
    EXPECT_EQ(yeni.at(0).at(0).toString(), "1.0.0.9");
    const IniDosya ini(klasor.dosya("Voskar.ini"));
    // The local version is stored, not the server's, and the program name is lowercased.
    EXPECT_EQ(ini.deger("Updata", "Ver"), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(ini.deger("Updata", "Prog"), QStringLiteral("kupontakip"));
    EXPECT_EQ(ini.deger("Firma", "DIL"), QStringLiteral("TURK"));
}

TEST(SurumDenetimi, SameVersionSaysCurrent) {
    TestProgramKlasoru klasor;
    TekCevapSunucusu sunucu("1.0.0.1");
    SurumDenetimi denetim(klasor.yol(), "KuponTakip", "1.0.0.1");
    QSignalSpy guncel(&denetim, &SurumDenetimi::guncel);
    QSignalSpy bitti(&denetim, &SurumDenetimi::bitti);
    denetim.baslat(sunucu.adres());
    ASSERT_TRUE(bitti.wait(5000));
    ASSERT_EQ(guncel.size(), 1);
    EXPECT_EQ(guncel.at(0).at(0).toString(), "Güncel Program Ver. : 1.0.0.1 Son Versiyondur.");
    EXPECT_FALSE(QFile::exists(klasor.dosya("Voskar.ini")));
}

} // namespace
