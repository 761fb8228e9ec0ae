#include "core/admin/sifreozeti.h"
#include "core/app/baslangic.h"
#include "core/app/dagitimdosyalari.h"
#include "core/app/gunlukyedek.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/shipment/sevksayaclari.h"
#include "core/util/bildirim.h"
#include "pythonokuyucu.h"
#include "testortam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QDate kBugun(2026, 12, 13);

QString gun(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// A path that exists yet cannot be opened for reading, even by root: a
// socket. A lost share or a file without read rights looks the same to us.
void OkunamayanDosya(const QString& yol) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const QByteArray ad = QFile::encodeName(yol);
    ASSERT_LT(size_t(ad.size()), sizeof(adres.sun_path));
    std::copy(ad.begin(), ad.end(), adres.sun_path);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
    ::close(s);
}

class BaslangicTest : public ::testing::Test {
protected:
    void SetUp() override { Baslangic::baglamiHazirla(baglam, klasor.yol(), "KuponTakip"); }

    QString yol(const QString& goreli) const { return klasor.dosya(goreli); }
    void ayarYaz(const QString& bolum, const QString& anahtar, const QString& deger) {
        IniDosya(yol("KuponTakip.ini")).yaz(bolum, anahtar, deger);
    }
    void veritabaniYaz(const QByteArray& icerik = "SQLite format 3") {
        DosyaYazTest(yol("KuponTakip.db"), icerik);
    }
    // The program's database with one value to find in its copies.
    void veritabaniAc(const QString& deger) {
        ASSERT_TRUE(vt.sqliteAc(yol("KuponTakip.db")));
        vt.calistir("CREATE TABLE IF NOT EXISTS Deneme(deger TEXT)");
        vt.calistir("DELETE FROM Deneme");
        vt.calistir("INSERT INTO Deneme(deger) VALUES (?)", {deger});
    }
    QString yedek(int geri = 0) const {
        return yol("Yedek/" + gun(kBugun.addDays(-geri)) + "/KuponTakip.db");
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    Veritabani vt;
};

TEST_F(BaslangicTest, FirstStartMakesFoldersMarkerAndWritesTheDay) {
    QStringList bildirimler;
    QObject::connect(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi,
                     [&](const QString& b, const QString& m) { bildirimler << b + "/" + m; });

    const Baslangic::Sonuc s = Baslangic::calistir(baglam, kBugun, true);

    for (const char* ad : {"Data", "Help", "Dosya", "Veri", "Label", "Sevk", "Yedek", "temp"})
        EXPECT_TRUE(QFileInfo(yol(ad)).isDir()) << ad;
    EXPECT_TRUE(s.ilkCalistirma);
    EXPECT_TRUE(QFile::exists(yol("temp/Voskar.cfg")));
    EXPECT_FALSE(QFileInfo(yol("temp/Voskar.cfg")).isWritable() && geteuid() != 0);
    EXPECT_EQ(IniDosya(yol("KuponTakip.ini")).deger("Prog", "Gun"), gun(kBugun));
    EXPECT_EQ(baglam.ayarlar.Gun, gun(kBugun));
    // No database yet: nothing to back up and nothing to report.
    EXPECT_FALSE(s.yedekGerekli);
    EXPECT_FALSE(s.ayarDosyasiOkunamadi);
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirimler, QStringList{});
    EXPECT_FALSE(QFileInfo::exists(yol("Yedek/" + gun(kBugun))));
    EXPECT_TRUE(baglam.sqliteModu);
    EXPECT_EQ(baglam.veritabaniKlasoru, klasor.yol());

    EXPECT_FALSE(Baslangic::calistir(baglam, kBugun, true).ilkCalistirma);
    QObject::disconnect(&kt::Bildirim::merkez(), nullptr, nullptr, nullptr);
}

TEST_F(BaslangicTest, TheLoginKeyIsMadeOnceAndAnUnusableOneReplaced) {
    Baslangic::calistir(baglam, kBugun, true);
    const QString ilk =
        IniDosya(yol("KuponTakip.ini")).deger("Yonetim", "GirisAnahtari").value_or("");
    EXPECT_EQ(SifreOzeti::anahtarCoz(ilk).size(), 32);
    EXPECT_EQ(baglam.ayarlar.GirisAnahtari, ilk);
    Baslangic::calistir(baglam, kBugun, true);
    EXPECT_EQ(baglam.ayarlar.GirisAnahtari, ilk) << "a second start keeps the key";

    ayarYaz("Yonetim", "GirisAnahtari", "bozuk");
    Baslangic::calistir(baglam, kBugun, true);
    const QString yeni =
        IniDosya(yol("KuponTakip.ini")).deger("Yonetim", "GirisAnahtari").value_or("");
    EXPECT_EQ(SifreOzeti::anahtarCoz(yeni).size(), 32);
    EXPECT_NE(yeni, ilk);
}

TEST_F(BaslangicTest, BackupOnlyOnANewDayAndRemovesTheFolderTwoWeeksBack) {
    veritabaniAc("gunun verisi");
    DosyaYazTest(yedek(14), "eski");
    DosyaYazTest(yedek(15), "daha eski");
    ayarYaz("Prog", "Gun", gun(kBugun.addDays(-1)));

    ASSERT_TRUE(Baslangic::calistir(baglam, kBugun, true).yedekGerekli);
    ASSERT_TRUE(GunlukYedek::yap(baglam, vt, kBugun));
    EXPECT_EQ(SqliteIlkDeger(yedek(), "SELECT deger FROM Deneme"), "gunun verisi");
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(yedek(14)).path()));
    EXPECT_TRUE(QFileInfo::exists(yedek(15)));

    EXPECT_FALSE(Baslangic::calistir(baglam, kBugun, true).yedekGerekli) << "same day again";
    EXPECT_EQ(QDir(yol("Yedek")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

// With the version check on and no internet the day is never written; the
// day's copy is still made only once.
TEST_F(BaslangicTest, OfflineVersionCheckDoesNotReplaceTheDaysBackupAtEveryStart) {
    veritabaniAc("sabah");
    ayarYaz("Sistem", "lisankon", "1");
    ayarYaz("Prog", "Gun", gun(kBugun.addDays(-1)));
    ASSERT_TRUE(Baslangic::calistir(baglam, kBugun, false).yedekGerekli);
    ASSERT_TRUE(GunlukYedek::yap(baglam, vt, kBugun));
    ASSERT_EQ(baglam.ayarlar.Gun, gun(kBugun.addDays(-1))) << "the day stays unwritten";

    veritabaniAc("ogleden sonra");
    EXPECT_FALSE(Baslangic::calistir(baglam, kBugun, false).yedekGerekli);
    EXPECT_EQ(SqliteIlkDeger(yedek(), "SELECT deger FROM Deneme"), "sabah");
}

// A copy that cannot be written is logged and told, and the copy of two
// weeks back stays.
TEST_F(BaslangicTest, AFailedBackupIsReportedAndRemovesNothing) {
    veritabaniAc("veri");
    DosyaYazTest(yedek(14), "eski");
    DosyaYazTest(QFileInfo(yedek()).path(), "klasorun yerinde bir dosya");
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    QString hata;
    EXPECT_FALSE(GunlukYedek::yap(baglam, vt, kBugun, &hata));
    EXPECT_TRUE(hata.contains(gun(kBugun))) << hata.toStdString();
    EXPECT_EQ(DosyaIcerigi(yedek(14)), "eski");
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.first().at(0).toString(), QStringLiteral("GÜNLÜK YEDEK ALINAMADI"));

    // A closed database is no copy either.
    QFile::remove(QFileInfo(yedek()).path());
    vt.kapat();
    EXPECT_FALSE(GunlukYedek::yap(baglam, vt, kBugun));
    EXPECT_FALSE(QFileInfo::exists(yedek()));
    EXPECT_TRUE(QFileInfo::exists(yedek(14)));
}

// Another process writes batches of 100 rows without pause while the copy is
// taken: the copy is whole and holds whole batches only.
TEST_F(BaslangicTest, BackupWhileAnotherProcessWritesIsConsistent) {
    const QString python = PythonOkuyucu::yorumlayici("sqlite3");
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with sqlite3";
    veritabaniAc("baslangic");
    vt.calistir("DELETE FROM Deneme");
    QProcess yazici;
    yazici.start(python, {"-c", R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=60, isolation_level=None)
n = 0
while True:
    db.execute("BEGIN IMMEDIATE")
    db.executemany("INSERT INTO Deneme(deger) VALUES (?)", [("x" * 500,)] * 100)
    db.execute("COMMIT")
    n += 1
    print(n, flush=True)
)py",
                          yol("KuponTakip.db")});
    // Started and well under way: a few batches are in.
    QByteArray cikti;
    while (cikti.count('\n') < 20 && yazici.waitForReadyRead(30000))
        cikti += yazici.readAllStandardOutput();
    ASSERT_GE(cikti.count('\n'), 20) << yazici.readAllStandardError().toStdString();

    QString hata;
    const bool tamam = GunlukYedek::yap(baglam, vt, kBugun, &hata);
    // The writer still goes on after the copy.
    const int once = cikti.count('\n');
    while (cikti.count('\n') < once + 3 && yazici.waitForReadyRead(30000))
        cikti += yazici.readAllStandardOutput();
    yazici.kill();
    yazici.waitForFinished();
    ASSERT_TRUE(tamam) << hata.toStdString();
    EXPECT_GE(cikti.count('\n'), once + 3);

    EXPECT_EQ(SqliteIlkDeger(yedek(), "PRAGMA integrity_check"), "ok");
    const int satir = SqliteIlkDeger(yedek(), "SELECT count(*) FROM Deneme").toInt();
    EXPECT_GE(satir, 2000);
    EXPECT_EQ(satir % 100, 0) << satir;
    EXPECT_FALSE(QFileInfo::exists(yedek() + ".yeni"));
}

TEST_F(BaslangicTest, BackupConditions) {
    veritabaniYaz();
    const struct {
        const char* ad;
        const char* bolum;
        const char* anahtar;
        const char* deger;
        bool yedek;
    } durumlar[] = {
        {"default", "Sistem", "Yedekleme", "1", true},
        {"backups off", "Sistem", "Yedekleme", "0", false},
        {"file on network folder", "Ayar", "NetBool", "1", false},
        {"SQL Server mode", "Kontrol", "VeriTabaniGenel", "0", false},
    };
    for (const auto& d : durumlar) {
        QFile::remove(yol("KuponTakip.ini"));
        ayarYaz(d.bolum, d.anahtar, d.deger);
        Baslangic::ayarlariOku(baglam);
        EXPECT_EQ(GunlukYedek::gerekliMi(baglam, kBugun), d.yedek) << d.ad;
    }
    QFile::remove(yol("KuponTakip.ini"));
    Baslangic::ayarlariOku(baglam);
    DosyaYazTest(yedek(), "sabahki");
    EXPECT_FALSE(GunlukYedek::gerekliMi(baglam, kBugun)) << "today's copy already there";
}

TEST_F(BaslangicTest, VersionCheckDecidesWhetherTheDayIsWritten) {
    const struct {
        const char* ad;
        bool lisankon;
        bool internet;
        bool yeniGun;
        bool yazilir;
        bool denetim;
    } durumlar[] = {
        {"check off", false, false, true, true, false},
        {"check off, same day", false, true, false, true, false},
        {"check on, online, new day", true, true, true, true, true},
        {"check on, offline", true, false, true, false, false},
        {"check on, same day", true, true, false, false, false},
    };
    for (const auto& d : durumlar) {
        baglam.ayarlar.lisankon = d.lisankon;
        baglam.ayarlar.Gun = d.yeniGun ? "7" : gun(kBugun);
        QFile::remove(yol("KuponTakip.ini"));
        EXPECT_EQ(Baslangic::gunuYaz(baglam, kBugun, d.internet), d.denetim) << d.ad;
        EXPECT_EQ(IniDosya(yol("KuponTakip.ini")).deger("Prog", "Gun").has_value(), d.yazilir)
            << d.ad;
    }
}

// Another program folder gets the templates and sounds of the installation;
// what the plant already has stays as it is.
TEST_F(BaslangicTest, MissingDistributedFilesComeFromTheFirstSourceThatHasThem) {
    const QString yanindaki = yol("kurulum/bin");
    const QString paylasilan = yol("kurulum/share/kupontakip");
    DosyaYazTest(yanindaki + "/Label/test.zvos", "zpl");
    DosyaYazTest(paylasilan + "/Label/test.zvos", "paket zpl");
    DosyaYazTest(paylasilan + "/Label/test.evos", "epl");
    for (const char* ses : {"1", "2", "CLAP", "Ghost"})
        DosyaYazTest(paylasilan + "/SOUND/" + ses + ".WAV", ses);
    ASSERT_TRUE(QFile::setPermissions(paylasilan + "/Label/test.evos", QFile::ReadOwner));
    DosyaYazTest(paylasilan + "/Help/index.html", "paket yardimi");
    DosyaYazTest(paylasilan + "/Help/12.html", "baglam 12");
    const QString program = yol("program");
    DosyaYazTest(program + "/SOUND/CLAP.WAV", "fabrikanin sesi");
    DosyaYazTest(program + "/Help/index.html", "fabrikanin yardimi");

    const QStringList kaynaklar = DagitimDosyalari::kaynakKlasorleri(yanindaki);
    ASSERT_EQ(kaynaklar, (QStringList{yanindaki, paylasilan}));
    const QStringList yazilan = DagitimDosyalari::kur(program, kaynaklar);

    const struct {
        const char* dosya;
        const char* icerik;
    } beklenen[] = {
        {"Label/test.zvos", "zpl"},
        {"Label/test.evos", "epl"},
        {"SOUND/1.WAV", "1"},
        {"SOUND/2.WAV", "2"},
        {"SOUND/CLAP.WAV", "fabrikanin sesi"},
        {"SOUND/Ghost.WAV", "Ghost"},
        {"2.WAV", "2"},
        {"1.WAV", "1"},
        {"Help/12.html", "baglam 12"},
        {"Help/index.html", "fabrikanin yardimi"},
    };
    for (const auto& b : beklenen)
        EXPECT_EQ(DosyaIcerigi(program + "/" + b.dosya), b.icerik) << b.dosya;
    EXPECT_FALSE(QFileInfo::exists(program + "/Label/test.pvos")) << "no source has it";
    EXPECT_EQ(yazilan.size(), 8);
    EXPECT_FALSE(yazilan.contains(program + "/SOUND/CLAP.WAV"));
    EXPECT_TRUE(QFileInfo(program + "/Label/test.evos").permissions() & QFile::WriteOwner);

    // The plant edits a template: a later start leaves it alone.
    DosyaYazTest(program + "/Label/test.zvos", "fabrikanin etiketi");
    EXPECT_TRUE(DagitimDosyalari::kur(program, kaynaklar).isEmpty());
    EXPECT_EQ(DosyaIcerigi(program + "/Label/test.zvos"), "fabrikanin etiketi");
}

TEST_F(BaslangicTest, NetworkFolderMovesTheDatabaseFolderUnlessItIsBlank) {
    const struct {
        const char* netYer; // nullptr: key missing
        QString klasor;
    } durumlar[] = {
        {"/mnt/kupon", "/mnt/kupon"},
        {nullptr, klasor.yol()},
        {"  ", klasor.yol()},
    };
    for (const auto& d : durumlar) {
        QFile::remove(yol("KuponTakip.ini"));
        ayarYaz("Ayar", "NetBool", "1");
        if (d.netYer)
            ayarYaz("Ayar", "NetYer", d.netYer);
        Baslangic::ayarlariOku(baglam);
        EXPECT_EQ(baglam.veritabaniKlasoru, d.klasor) << (d.netYer ? d.netYer : "missing");
        EXPECT_EQ(baglam.veritabaniDosyasi(), d.klasor + "/KuponTakip.db");
    }
}

} // namespace

namespace {

// The settings screen's backup: today's copy is made anew whatever the last
// start was; copies of 14 to 29 days back go, older and newer ones stay.
TEST_F(BaslangicTest, BackupAtSavingReplacesTodaysCopyAndDropsTwoToFourWeeksBack) {
    baglam.ayarlar.Gun = gun(kBugun);
    veritabaniAc("yeni");
    for (int geri : {0, 13, 14, 29, 30})
        DosyaYazTest(yedek(geri), "eski");
    ASSERT_FALSE(GunlukYedek::gerekliMi(baglam, kBugun));
    ASSERT_TRUE(GunlukYedek::simdiYap(baglam, vt, kBugun));
    EXPECT_EQ(SqliteIlkDeger(yedek(), "SELECT deger FROM Deneme"), "yeni");
    EXPECT_TRUE(QFile::exists(yedek(13)));
    EXPECT_FALSE(QFile::exists(yedek(14)));
    EXPECT_FALSE(QFile::exists(yedek(29)));
    EXPECT_TRUE(QFile::exists(yedek(30)));
    EXPECT_TRUE(vt.acikMi()) << "the program's connection stays open";
}

// A settings file that is there but cannot be read is never written over:
// the start says so and runs on the defaults.
TEST_F(BaslangicTest, AnUnreadableSettingsFileIsNeverWritten) {
    const QString ini = yol("KuponTakip.ini");
    OkunamayanDosya(ini);
    ASSERT_TRUE(QFileInfo::exists(ini));

    const Baslangic::Sonuc s = Baslangic::calistir(baglam, kBugun, true);
    EXPECT_TRUE(s.ayarDosyasiOkunamadi);
    EXPECT_FALSE(QFileInfo(ini).isFile()) << "replaced by a file of one or two keys";
    EXPECT_EQ(baglam.ayarlar.MakinaNo, 1);
    EXPECT_EQ(baglam.ayarlar.Gun, gun(kBugun)) << "memory still has the day";
    EXPECT_EQ(SifreOzeti::anahtarCoz(baglam.ayarlar.GirisAnahtari).size(), 32);
    EXPECT_FALSE(IniDosya(ini).yaz("Ayar", "BarPort", "USB"));
    EXPECT_TRUE(Baslangic::ayarDosyasiOkunamadiMesaji(ini).contains(ini));

    // The share is back: the defaults of this run still stay out of the file,
    // the shipment counters of a save and of the closing among them.
    ASSERT_TRUE(QFile::remove(ini));
    const QByteArray gercek = "[Sayac]\r\nSevkNo=512\r\nSevkSay=7\r\n";
    DosyaYazTest(ini, gercek);
    int gunluk = 0;
    EXPECT_FALSE(SevkSayaclari::kayittanSonra(baglam, 41, gunluk));
    EXPECT_FALSE(SevkSayaclari::kapanista(baglam, kBugun));
    EXPECT_FALSE(AyarYazici(baglam.ayarlar, ini).yaz(AyarAlanlari::MakinaNo, 3));
    EXPECT_EQ(DosyaIcerigi(ini), gercek);
    EXPECT_EQ(baglam.ayarlar.MakinaNo, 3) << "memory follows";
}

} // namespace
