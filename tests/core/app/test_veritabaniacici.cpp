/*
 * Drives the database opener through each way a database is found: a local file, a file in a
 * network folder, or a data-link file pointing at a server, and the fallbacks from there. Each
 * test sets fields of the settings and has ac() apply them to the context before opening. It then
 * checks the returned message, panel text and mode, the open connection, the files on disk and the
 * day's error log. Every fallback tested here ends with the local file open and its tables made.
 */
#include "core/app/durummetinleri.h"
#include "core/app/veritabaniacici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/db/veritabani.h"
#include "core/util/hatalog.h"
#include "sqlserverortami.h"
#include "testortam.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Builds a data-link file as UTF-16LE with its byte order mark, a fixed header line and the given
// initstring, each line ending in CRLF.
QByteArray udl(const QString& satir) {
    return QByteArray("\xFF\xFE", 2) +
           QStringEncoder(QStringConverter::Utf16LE)
               .encode("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n" +
                       satir + "\r\n");
}

// A port on this machine where nothing listens.
int kapaliPort() {
    // The server takes a free port and lets it go when it is destroyed on return; if it cannot
    // listen, port 1 is used instead.
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 1;
    return s.serverPort();
}

class VeritabaniAciciTest : public ::testing::Test {
protected:
    // Server mode is the default here, so without a data-link file the opener has something to
    // fall back from.
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = "KuponTakip";
        ayarlar.VeriTabaniGenel = false;
        baglam.ayarlariUygula(ayarlar);
    }
    VeritabaniAcici::Sonuc ac(bool agdaOlustur = false) {
        // Tests change the settings after SetUp, so they are applied again before every open.
        baglam.ayarlariUygula(ayarlar);
        return VeritabaniAcici::ac(vt, baglam, agdaOlustur);
    }
    QString log() const {
        return QString::fromUtf8(
            DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())));
    }
    // After any fallback the local file is open and has its tables.
    void yerelDosyaAcik(const QString& klasor) {
        EXPECT_TRUE(vt.acikMi());
        EXPECT_TRUE(vt.sqliteMi());
        EXPECT_EQ(vt.baglanti().databaseName(), klasor + "/KuponTakip.db");
        // The query only succeeds if the opener created the tables.
        QSqlQuery q = vt.calistir("SELECT COUNT(*) FROM Stok");
        EXPECT_TRUE(q.next());
    }

    TestProgramKlasoru klasor;
    Ayarlar ayarlar;
    UygulamaBaglami baglam;
    Veritabani vt;
};

TEST_F(VeritabaniAciciTest, SqliteModeOpensTheLocalFileQuietly) {
    ayarlar.VeriTabaniGenel = true;
    const VeritabaniAcici::Sonuc s = ac();
    EXPECT_TRUE(s.sqliteModu);
    EXPECT_EQ(s.panelMetni, DurumMetni::yerel());
    EXPECT_TRUE(s.mesaj.isEmpty());
    yerelDosyaAcik(klasor.yol());
}

TEST_F(VeritabaniAciciTest, NetBoolMovesTheFileTheJournalCheckAndTheMarker) {
    const QString ag = klasor.dosya("ag/paylasim");
    ASSERT_TRUE(QDir().mkpath(ag));
    ayarlar.VeriTabaniGenel = true;
    ayarlar.NetBool = true;
    ayarlar.NetYer = ag;
    // Asked to create, the opener makes the file in the network folder and none in the program
    // folder.
    ASSERT_TRUE(ac(true).mesaj.isEmpty());
    yerelDosyaAcik(ag);
    EXPECT_FALSE(QFile::exists(klasor.dosya("KuponTakip.db")));

    // The busy marker follows the database folder: it is written into the share, and a journal
    // left in the program folder does not make the database busy.
    KayitIsareti isaret(baglam.veritabaniKlasoru);
    ASSERT_TRUE(isaret.yaz());
    EXPECT_TRUE(QFile::exists(ag + "/Voskar.cfg"));
    EXPECT_TRUE(KayitIsareti::mesgulMu(baglam.veritabaniKlasoru, baglam.programAdi));
    EXPECT_TRUE(isaret.sil());
    DosyaYazTest(klasor.dosya("KuponTakip.db-journal"),
                 "x"); // the program folder's is not looked at
    EXPECT_FALSE(KayitIsareti::mesgulMu(baglam.veritabaniKlasoru, baglam.programAdi));
}

// A shared file that is not there (share not mounted, empty folder, or no
// folder named): nothing is created anywhere until the operator asks for it.
TEST_F(VeritabaniAciciTest, AMissingNetworkDatabaseIsNeverCreatedUnasked) {
    const struct {
        const char* ad;
        QString netYer;
        bool klasorVar;
        const char* neden;
    } durumlar[] = {
        {"share not mounted", klasor.dosya("ag/baglanmadi"), false,
         "Klasör bulunamadı (ağ klasörü bağlı mı?)."},
        {"empty folder", klasor.dosya("ag/bos"), true, "Klasörde veritabanı dosyası yok."},
        {"no folder named", QString(), true, "Klasörde veritabanı dosyası yok."},
    };
    ayarlar.VeriTabaniGenel = true;
    ayarlar.NetBool = true;
    for (const auto& d : durumlar) {
        // With no folder named there is nothing to make, so only a named, existing folder is
        // created first.
        if (d.klasorVar && !d.netYer.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(d.netYer));
        }
        ayarlar.NetYer = d.netYer;
        // Without permission to create, the opener reports the path and the reason and leaves the
        // folder as it found it.
        const VeritabaniAcici::Sonuc s = ac();
        const QString dosya = baglam.veritabaniDosyasi();
        EXPECT_TRUE(s.agVeritabaniYok) << d.ad;
        EXPECT_EQ(s.mesaj, "AĞ VERİTABANI BULUNAMADI\rDosya : " + dosya +
                               "\rNeden : " + QString::fromUtf8(d.neden) +
                               "\r\rBurada yeni, boş bir veritabanı oluşturulsun mu?")
            << d.ad;
        EXPECT_EQ(s.panelMetni, DurumMetni::acilamadi()) << d.ad;
        EXPECT_FALSE(vt.acikMi()) << d.ad;
        EXPECT_FALSE(QFile::exists(dosya)) << d.ad;
        EXPECT_EQ(QFileInfo::exists(QFileInfo(dosya).absolutePath()), d.klasorVar) << d.ad;
        EXPECT_FALSE(QFile::exists(klasor.dosya("KuponTakip.db"))) << d.ad;
        // The driver's text is logged after the file path and a colon.
        EXPECT_TRUE(log().contains(dosya + ": ")) << d.ad;

        // Asked for: made where the setting says, folder included.
        const VeritabaniAcici::Sonuc olusan = ac(true);
        EXPECT_FALSE(olusan.agVeritabaniYok) << d.ad;
        EXPECT_EQ(olusan.panelMetni, DurumMetni::yerel()) << d.ad;
        yerelDosyaAcik(QFileInfo(dosya).absolutePath());
        // The connection is closed before reopening and before the file is removed, so the next
        // case starts with nothing open and no file there.
        vt.kapat();
        EXPECT_FALSE(ac().agVeritabaniYok) << d.ad << ": there now";
        vt.kapat();
        QFile::remove(dosya);
    }
}

// A file that does not open is told with its path and a reason, on the panel
// too, and the driver's text goes to the log.
TEST_F(VeritabaniAciciTest, AFileThatDoesNotOpenIsReportedWithItsPathAndReason) {
    ayarlar.VeriTabaniGenel = true;
    ayarlar.NetBool = true;
    ayarlar.NetYer = klasor.dosya("ag/klasor");
    const QString dosya = ayarlar.NetYer + "/KuponTakip.db";
    // A folder made under the database file's own name makes the open fail even with creation
    // allowed. Since something is there, it is not reported as missing.
    ASSERT_TRUE(QDir().mkpath(dosya));
    const VeritabaniAcici::Sonuc s = ac(true);
    EXPECT_EQ(s.mesaj, "VERİTABANI AÇILAMADI\rDosya : " + dosya +
                           "\rNeden : Bu adda bir klasör var, dosya değil.");
    EXPECT_FALSE(s.agVeritabaniYok);
    EXPECT_EQ(s.panelMetni, DurumMetni::acilamadi());
    EXPECT_FALSE(vt.acikMi());
    EXPECT_TRUE(log().contains(dosya + ": "));
}

TEST_F(VeritabaniAciciTest, WithoutTheDataLinkFileItSaysSoAndWorksLocally) {
    // Server mode without a data-link file is reported as error 001 with the expected path, and
    // the local file is used instead.
    const VeritabaniAcici::Sonuc s = ac();
    EXPECT_EQ(s.mesaj, "Hata Kodu : 001 \r" + klasor.yol() +
                           "/KuponTakip.udl   Dosyası Bulunamıyor Lütfen Kontrol Edin !");
    EXPECT_TRUE(s.sqliteModu);
    EXPECT_EQ(s.panelMetni, DurumMetni::yerel());
    yerelDosyaAcik(klasor.yol());
}

TEST_F(VeritabaniAciciTest, AServerThatIsNotThereOrNeverAnswersFallsBackWithinSeconds) {
    // Listening but never answering: the kernel takes the connection, nobody replies.
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost, 0));
    // A closed port refuses at once, while the silent server accepts and never answers, so the
    // opener has to time out. Both cases must give up within ten seconds.
    const QPair<const char*, int> durumlar[] = {{"closed port", kapaliPort()},
                                                {"silent server", sessiz.serverPort()}};
    for (const auto& [ad, port] : durumlar) {
        // Each case writes its own data-link file, with the server given as host,port.
        DosyaYazTest(klasor.dosya("KuponTakip.udl"),
                     udl(QStringLiteral("Provider=SQLOLEDB.1;Password=x;Persist Security "
                                        "Info=True;User ID=sa;Initial Catalog=KuponTakip;Data "
                                        "Source=127.0.0.1,%1")
                             .arg(port)));
        QElapsedTimer sure;
        sure.start();
        const VeritabaniAcici::Sonuc s = ac();
        EXPECT_LT(sure.elapsed(), 10000) << ad;
        EXPECT_EQ(s.mesaj,
                  "Hata Kodu :  \rVERİTABANINA BAĞLANILAMIYOR. AĞ BAĞLANTILARINI KONTROL EDİNİZ!")
            << ad;
        EXPECT_TRUE(s.sqliteModu) << ad;
        EXPECT_EQ(s.panelMetni, DurumMetni::yerel()) << ad;
        yerelDosyaAcik(klasor.yol());
    }
    // The driver's own reason goes to the error log for whoever looks after the server.
    EXPECT_TRUE(log().contains("KuponTakip.udl: [FreeTDS]")) << log().toStdString();
}

TEST_F(VeritabaniAciciTest, WindowsAuthenticationOnlyIsRefusedWithTheReasonInTheLog) {
    DosyaYazTest(klasor.dosya("KuponTakip.udl"),
                 udl("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security "
                     "Info=False;Initial Catalog=KuponTakip;Data Source=SUNUCU"));
    const VeritabaniAcici::Sonuc s = ac();
    EXPECT_EQ(s.mesaj, VeritabaniAcici::baglanamiyorMesaji());
    EXPECT_TRUE(s.sqliteModu);
    yerelDosyaAcik(klasor.yol());
    // The log keeps the refused setting so the cause can be found.
    EXPECT_TRUE(log().contains("Integrated Security=SSPI")) << log().toStdString();
}

TEST_F(VeritabaniAciciTest, AReachableServerIsUsed) {
    // Runs only where the environment gives a path to a working data-link file.
    if (SqlServerOrtami::udlYolu().isEmpty())
        GTEST_SKIP() << SqlServerOrtami::kAtlamaNedeni;
    ASSERT_TRUE(QFile::copy(SqlServerOrtami::udlYolu(), klasor.dosya("KuponTakip.udl")));
    const VeritabaniAcici::Sonuc s = ac();
    EXPECT_FALSE(s.sqliteModu);
    EXPECT_EQ(s.panelMetni, DurumMetni::msSql());
    EXPECT_TRUE(s.mesaj.isEmpty()) << s.hata.toStdString();
    EXPECT_TRUE(vt.acikMi());
    EXPECT_FALSE(vt.sqliteMi());
    // Reaching the server creates no local file.
    EXPECT_FALSE(QFile::exists(klasor.dosya("KuponTakip.db")));
}

} // namespace
