#include "core/util/bekle.h"
#include "core/util/bildirim.h"
#include "core/util/dosya.h"
#include "core/util/programklasoru.h"
#include "core/util/sayibicimi.h"
#include "core/util/surec.h"
#include "core/util/tarihbicimi.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

using namespace kt;

namespace {

// Sets an environment variable for one test and restores it afterwards.
class OrtamDegiskeni {
public:
    OrtamDegiskeni(const char* ad, const QByteArray* deger)
        : ad_(ad), onceki_(qgetenv(ad)), vardi_(qEnvironmentVariableIsSet(ad)) {
        if (deger)
            qputenv(ad, *deger);
        else
            qunsetenv(ad);
    }
    ~OrtamDegiskeni() {
        if (vardi_)
            qputenv(ad_, onceki_);
        else
            qunsetenv(ad_);
    }

private:
    const char* ad_;
    QByteArray onceki_;
    bool vardi_;
};

} // namespace

TEST(Surec, BekleOlaylariIslerVeSureyiBekler) {
    int calisti = 0;
    QTimer::singleShot(20, [&] { ++calisti; });
    QElapsedTimer sure;
    sure.start();
    const std::clock_t islemciOnce = std::clock();
    Bekle(300);
    const double islemciMs = 1000.0 * double(std::clock() - islemciOnce) / CLOCKS_PER_SEC;
    const qint64 gecen = sure.elapsed();
    EXPECT_GE(gecen, 300);
    EXPECT_LT(gecen, 1000);
    EXPECT_EQ(calisti, 1);
    // Waiting must not keep a processor core busy.
    EXPECT_LT(islemciMs, 0.5 * double(gecen));
}

TEST(Surec, BekleSifirBirKezIsler) {
    bool calisti = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { calisti = true; }, Qt::QueuedConnection);
    QElapsedTimer sure;
    sure.start();
    Bekle(0);
    EXPECT_TRUE(calisti);
    EXPECT_LT(sure.elapsed(), 100);
}

TEST(Surec, BicimAyarlaNoktaOndalikAyiraci) {
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    BicimAyarla();
    EXPECT_EQ(QLocale().decimalPoint(), ".");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1234.50");
    EXPECT_EQ(QDate(2024, 3, 5).toString(KisaTarihBicimi), "05.03.2024");
    QLocale::setDefault(onceki);
}

TEST(Surec, ProgramKlasoru) {
    {
        TestProgramKlasoru pk;
        EXPECT_EQ(ProgramKlasoru(), pk.yol());
        const QByteArray sonuAyracli = (pk.yol() + "/").toLocal8Bit();
        OrtamDegiskeni ortam("KUPONTAKIP_DIR", &sonuAyracli);
        EXPECT_EQ(ProgramKlasoru(), pk.yol());
    }
    const QByteArray bos;
    OrtamDegiskeni ortam("KUPONTAKIP_DIR", &bos);
    EXPECT_EQ(ProgramKlasoru(), QCoreApplication::applicationDirPath());
}

// A package's executable in bin/ beside share/kupontakip never gets the files,
// even when its folder is writable (root, an unpacked package).
TEST(Surec, PaketKurulumuPaylasilanVeriKlasorundenTaninir) {
    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    for (const char* k : {"usr/bin", "usr/share/kupontakip", "opt/kt/bin", "opt/kt/share"})
        ASSERT_TRUE(QDir().mkpath(kok.filePath(k)));
    DosyaYazTest(kok.filePath("opt/kt/share/kupontakip"), "bir dosya, klasor degil");
    EXPECT_EQ(KurulumVeriKlasoru(kok.filePath("usr/bin")), kok.filePath("usr/share/kupontakip"));
    EXPECT_TRUE(PaketKurulumu(kok.filePath("usr/bin")));
    EXPECT_TRUE(PaketKurulumu(kok.filePath("usr/bin/")));
    EXPECT_FALSE(PaketKurulumu(kok.filePath("opt/kt/bin")));
    EXPECT_FALSE(PaketKurulumu(kok.filePath("usr")));
}

TEST(Surec, ProgramAdiExeUzantisiniAtar) {
    struct Durum {
        QString dosya;
        QString ad;
    };
    const Durum tablo[] = {{"KuponTakip", "KuponTakip"},
                           {"KuponTakip.exe", "KuponTakip"},
                           {"Kupon.EXE", "Kupon"},
                           {"a.exe.exe", "a"},
                           {"/opt/kt/bin/Kupon.Exe", "Kupon"},
                           {"C:\\Program Files\\KT\\Kupon.exe", "Kupon"},
                           {"kupon.exec", "kupon"}};
    for (const Durum& d : tablo)
        EXPECT_EQ(ProgramAdi(d.dosya), d.ad) << d.dosya.toStdString();
    EXPECT_EQ(ProgramAdi(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

TEST(Surec, GeciciDosyaAdiAdiAyirir) {
    const QString birinci = GeciciDosyaAdi("xls");
    const QString ikinci = GeciciDosyaAdi(".xls");
    const QFileInfo bilgi(birinci);
    EXPECT_EQ(bilgi.absolutePath(), QFileInfo(GeciciKlasor()).absoluteFilePath());
    EXPECT_TRUE(bilgi.fileName().startsWith("uis")) << birinci.toStdString();
    EXPECT_EQ(bilgi.suffix(), "xls");
    EXPECT_NE(birinci, ikinci);
    EXPECT_TRUE(ikinci.endsWith(".xls"));
    // The name is reserved by the empty ".tmp" file that was created for it.
    const QString ayrilan = bilgi.absolutePath() + "/" + bilgi.completeBaseName() + ".tmp";
    EXPECT_TRUE(QFileInfo(ayrilan).isFile());
    EXPECT_EQ(QFileInfo(ayrilan).size(), 0);
    QFile::remove(ayrilan);
    QFile::remove(QFileInfo(ikinci).absolutePath() + "/" + QFileInfo(ikinci).completeBaseName() +
                  ".tmp");
}

TEST(Surec, ProgramSonlandirYalnizcaKendiniBitirir) {
    QProcess komsu;
    komsu.start("sleep", {"30"});
    ASSERT_TRUE(komsu.waitForStarted());

    QTimer::singleShot(0, [] { ProgramSonlandir("sleep"); });
    QTimer yedek;
    yedek.setSingleShot(true);
    QObject::connect(&yedek, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    yedek.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(komsu.state(), QProcess::Running);
    komsu.kill();
    komsu.waitForFinished();
}

TEST(Surec, KullaniciAdiSistem) {
    const QByteArray ali = "ali", veli = "veli";
    {
        OrtamDegiskeni user("USER", &ali);
        OrtamDegiskeni username("USERNAME", &veli);
        EXPECT_EQ(KullaniciAdiSistem(), "ali");
    }
    OrtamDegiskeni user("USER", nullptr);
    OrtamDegiskeni username("USERNAME", &veli);
    EXPECT_EQ(KullaniciAdiSistem(), "veli");
}
