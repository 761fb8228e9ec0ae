#include "core/config/inidosya.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

// Starts the real program in its own folder, as an operator would.
namespace {

QString programYolu() {
    return DerlenmisProgramKlasoru() + QStringLiteral("/KuponTakip");
}

class ProgramSureciTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (DerlenmisProgramKlasoru().isEmpty())
            GTEST_SKIP() << kProgramKlasoruYok;
        if (!QFileInfo::exists(programYolu()))
            GTEST_SKIP() << "program not built in this configuration: "
                         << programYolu().toStdString();
        QDir().mkpath(klasor.dosya("tmp"));
        ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KUPONTAKIP_DIR", klasor.yol());
        ortam.insert("QT_QPA_PLATFORM", "offscreen");
        ortam.insert("TMPDIR", klasor.dosya("tmp")); // the single-instance lock lives here
    }
    void TearDown() override {
        for (QProcess* p : surecler) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
    }

    QProcess* baslat() {
        auto* p = new QProcess;
        p->setProcessEnvironment(ortam);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(programYolu(), {});
        p->waitForStarted(10000);
        surecler << p;
        return p;
    }

    static bool bekle(const std::function<bool()>& kosul, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (!kosul()) {
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    QString gun(const QDate& d) const { return d.toString("dd.MM.yyyy"); }

    TestProgramKlasoru klasor;
    QProcessEnvironment ortam;
    QList<QProcess*> surecler;
};

TEST_F(ProgramSureciTest, FirstStartPreparesAnEmptyFolderAndASecondStartEndsAtOnce) {
    QProcess* ilk = baslat();
    const QString bugun = gun(QDate::currentDate());
    ASSERT_TRUE(bekle(
        [&] { return IniDosya(klasor.dosya("KuponTakip.ini")).deger("Prog", "Gun") == bugun; }));
    for (const char* ad : {"Data", "Help", "Dosya", "Veri", "Label", "Sevk", "Yedek"})
        EXPECT_TRUE(QFileInfo(klasor.dosya(ad)).isDir()) << ad;
    EXPECT_TRUE(QFile::exists(klasor.dosya("temp/Voskar.cfg")));
    EXPECT_EQ(ilk->state(), QProcess::Running);

    QElapsedTimer sure;
    sure.start();
    QProcess* ikinci = baslat();
    ASSERT_TRUE(ikinci->waitForFinished(15000));
    EXPECT_EQ(ikinci->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ikinci->exitCode(), 0);
    EXPECT_GE(sure.elapsed(), 1300);
    EXPECT_EQ(ilk->state(), QProcess::Running) << "the first instance keeps running";
}

// A program folder outside the build tree, as KUPONTAKIP_DIR or the per-user
// folder gives: the installation's templates and sounds are copied in, so the
// default settings name files that exist.
TEST_F(ProgramSureciTest, FirstStartInAnotherFolderGetsTheTemplatesAndSounds) {
    const QString kurulum = qEnvironmentVariable("KT_TEST_BIN_DIR");
    baslat();
    ASSERT_TRUE(bekle([&] { return QFile::exists(klasor.dosya("KuponTakip.db")); }));
    const QPair<const char*, const char*> dosyalar[] = {
        {"Label/test.zvos", "Label/test.zvos"},
        {"Label/test.evos", "Label/test.evos"},
        {"Label/test.pvos", "Label/test.pvos"},
        {"SOUND/1.WAV", "SOUND/1.WAV"},
        {"SOUND/2.WAV", "SOUND/2.WAV"},
        {"SOUND/CLAP.WAV", "SOUND/CLAP.WAV"},
        {"SOUND/Ghost.WAV", "SOUND/Ghost.WAV"},
        {"2.WAV", "SOUND/2.WAV"},
        {"1.WAV", "SOUND/1.WAV"},
    };
    for (const auto& [hedef, kaynak] : dosyalar) {
        const QByteArray beklenen = DosyaIcerigi(kurulum + "/" + kaynak);
        ASSERT_FALSE(beklenen.isEmpty()) << kaynak;
        EXPECT_EQ(DosyaIcerigi(klasor.dosya(hedef)), beklenen) << hedef;
    }
    EXPECT_FALSE(QFileInfo::exists(klasor.dosya("Log"))) << "nothing went wrong at start";
}

// The code for a hash comes only on standard input, never as an argument.
TEST_F(ProgramSureciTest, PasswordHashReadsTheCodeFromStandardInputOnly) {
    const struct {
        const char* ad;
        QStringList argumanlar;
        QByteArray giris;
        int cikis;
        bool ozet;
    } durumlar[] = {
        {"piped code", {"--sifre-ozeti"}, "12345678", 0, true},
        {"typed line", {"--sifre-ozeti"}, "12345678\r\n", 0, true},
        {"argument refused", {"--sifre-ozeti", "12345678"}, "12345678\n", 2, false},
        {"nothing typed", {"--sifre-ozeti"}, "", 1, false},
    };
    const QRegularExpression ozet(
        QStringLiteral(R"(^pbkdf2\$\d+\$[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+\n$)"));
    for (const auto& d : durumlar) {
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.start(programYolu(), d.argumanlar);
        ASSERT_TRUE(p.waitForStarted(10000)) << d.ad;
        p.write(d.giris);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(20000)) << d.ad;
        const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), d.cikis) << d.ad;
        EXPECT_EQ(ozet.match(cikti).hasMatch(), d.ozet) << d.ad << ": " << cikti.toStdString();
        if (!d.ozet) {
            EXPECT_TRUE(cikti.isEmpty()) << d.ad;
        }
    }
}

TEST_F(ProgramSureciTest, StartOnTheNextDayMakesOneBackup) {
    const QDate bugun = QDate::currentDate();
    IniDosya(klasor.dosya("KuponTakip.ini")).yaz("Prog", "Gun", gun(bugun.addDays(-1)));
    {
        Veritabani dun;
        ASSERT_TRUE(dun.sqliteAc(klasor.dosya("KuponTakip.db")));
        dun.calistir("create table Dun(Veri text)");
        dun.calistir("insert into Dun(Veri) values(?)", {QStringLiteral("dunun verisi")});
    }
    baslat();
    const QString yedek = klasor.dosya("Yedek/" + gun(bugun) + "/KuponTakip.db");
    ASSERT_TRUE(bekle([&] { return QFile::exists(yedek); }));
    ASSERT_TRUE(bekle([&] {
        return IniDosya(klasor.dosya("KuponTakip.ini")).deger("Prog", "Gun") == gun(bugun);
    }));
    Veritabani kopya;
    ASSERT_TRUE(kopya.sqliteAc(yedek));
    QSqlQuery q = kopya.calistir("select Veri from Dun");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "dunun verisi");
    EXPECT_EQ(QDir(klasor.dosya("Yedek")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

} // namespace
