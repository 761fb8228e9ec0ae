// "Yedekten Geri Yükle" on a program folder of its own: the days listed, the
// refusals that change nothing, and a restore while another station's process
// reads and then writes the same file.
#include "core/admin/yedekgeriyukleme.h"
#include "core/admin/yedekgunumodeli.h"
#include "core/app/gunlukyedek.h"
#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/db/veritabani.h"
#include "core/util/hatalog.h"
#include "pythonokuyucu.h"
#include "testortam.h"
#include "yedekortami.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

const QDate kGeriBugun(2026, 12, 14);
const QDateTime kGeriAn(kGeriBugun, QTime(18, 40, 5));

// Every row of every table of a file, read beside the program's connection.
QStringList TabloDokumu(const QString& dosya) {
    QStringList satirlar;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dokum");
        db.setDatabaseName(dosya);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery t(db);
            t.exec("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
            while (t.next()) {
                QSqlQuery q(db);
                q.exec("SELECT * FROM \"" + t.value(0).toString() + "\" ORDER BY rowid");
                while (q.next()) {
                    QStringList s{t.value(0).toString()};
                    for (int i = 0; i < q.record().count(); ++i)
                        s << q.value(i).toString();
                    satirlar << s.join(u'|');
                }
            }
        }
    }
    QSqlDatabase::removeDatabase("dokum");
    return satirlar;
}

// The next line the process prints, waited for with a deadline.
std::string SatirBekle(QProcess& p) {
    const QDeadlineTimer bitis(30000);
    while (!p.canReadLine() && !bitis.hasExpired())
        p.waitForReadyRead(int(std::max<qint64>(bitis.remainingTime(), 1)));
    const QByteArray satir = p.canReadLine()
                                 ? p.readLine().trimmed()
                                 : QByteArray("zaman aşımı: ") + p.readAllStandardError();
    return satir.toStdString();
}

using YedekGeriYuklemeTest = YedekOrtami;

TEST_F(YedekGeriYuklemeTest, ListsTheDaysNewestFirstWithWhatEachCopyHolds) {
    sevkEkle(101, 103);
    yedekAl(kGeriBugun.addDays(-2));
    sevkEkle(104, 105);
    const QString dun = yedekAl(kGeriBugun.addDays(-1));
    DosyaYazTest(baglam.klasorler().yedekKlasoru(kGeriBugun) + "/KuponTakip.db", "bozuk");
    QDir().mkpath(klasor.dosya("Yedek/13.11.2026"));            // a day without its file
    DosyaYazTest(klasor.dosya("Yedek/eski/KuponTakip.db"), ""); // not a day
    // What a restore kept aside this evening is listed too; other files are not.
    ASSERT_TRUE(QFile::copy(dun, klasor.dosya("KuponTakip_14.12.2026_18.40.05_2.db")));
    ASSERT_TRUE(QFile::copy(dun, klasor.dosya("KuponTakip_eski.db")));
    ASSERT_TRUE(QFile::copy(dun, klasor.dosya("Baska_14.12.2026_18.40.05.db")));

    QList<YedekGunu> gunler = YedekGeriYukleme(baglam).gunler();
    ASSERT_EQ(gunler.size(), 4);
    const YedekGunu saklanan = gunler.takeFirst();
    EXPECT_TRUE(saklanan.oncekiVeriMi());
    EXPECT_EQ(saklanan.saklanma, kGeriAn);
    EXPECT_EQ(saklanan.dosya, klasor.dosya("KuponTakip_14.12.2026_18.40.05_2.db"));
    EXPECT_EQ(saklanan.sonSevkNo, 105);
    EXPECT_EQ(gunler[0].gun, kGeriBugun);
    EXPECT_FALSE(gunler[0].oncekiVeriMi());
    EXPECT_FALSE(gunler[0].okunabildi);
    EXPECT_EQ(gunler[1].gun, kGeriBugun.addDays(-1));
    EXPECT_EQ(gunler[1].dosya, dun);
    EXPECT_EQ(gunler[1].boyut, QFileInfo(dun).size());
    EXPECT_EQ(gunler[1].sevkSayisi, 5);
    EXPECT_EQ(gunler[1].sonSevkNo, 105);
    EXPECT_EQ(gunler[2].sevkSayisi, 3);
    EXPECT_EQ(gunler[2].sonSevkNo, 103);
    gunler.prepend(saklanan);

    YedekGunuModeli model;
    model.setKayitlar(gunler);
    const auto hucre = [&](int satir, int sutun) {
        return model.data(model.index(satir, sutun)).toString();
    };
    EXPECT_EQ(hucre(0, YedekGunuModeli::Gun), "14.12.2026 18:40:05");
    EXPECT_EQ(hucre(0, YedekGunuModeli::Tur), "Geri yükleme öncesi");
    EXPECT_EQ(hucre(1, YedekGunuModeli::Gun), "14.12.2026");
    EXPECT_EQ(hucre(1, YedekGunuModeli::Tur), "Günlük yedek");
    EXPECT_EQ(hucre(1, YedekGunuModeli::SevkSayisi), "okunamadı");
    EXPECT_EQ(hucre(2, YedekGunuModeli::SonSevkNo), "105");
    EXPECT_EQ(YedekGunuModeli::boyutMetni(5), "1 KB");
    EXPECT_EQ(YedekGunuModeli::boyutMetni(3 * 1024 * 1024 + 512 * 1024), "3.50 MB");
}

// The running program's numbers follow the restored file, not the day that
// was undone, and the replaced content is offered back: a restore can be undone.
TEST_F(YedekGeriYuklemeTest, CountersFollowTheRestoredFileAndTheKeptFileUndoesIt) {
    const auto topEkle = [&](int ilk, int son) {
        for (int no = ilk; no <= son; ++no)
            vt.calistir("INSERT INTO Stok(TopNo, Barkod) VALUES (?, ?)", {no, QString::number(no)});
    };
    sevkEkle(101, 103);
    topEkle(1, 3);
    yedekAl(kGeriBugun.addDays(-1));
    sevkEkle(104, 105);
    topEkle(4, 7);
    baglam.siradakiSevkNo = 106;
    baglam.siradakiTopNo = 8;
    ASSERT_TRUE(
        AyarYazici(baglam.ayarlar, baglam.ayarDosyasi()).yaz(AyarAlanlari::SevkNo, qint64(106)));

    YedekGeriYukleme geri(baglam);
    ASSERT_TRUE(geri.geriYukle(geri.gunler().value(0), {}, kGeriAn).tamam());
    ASSERT_TRUE(YedekGeriYukleme::sayaclariYenile(baglam));
    EXPECT_EQ(baglam.siradakiSevkNo, 104);
    EXPECT_EQ(baglam.siradakiTopNo, 4);
    EXPECT_EQ(baglam.ayarlar.SevkNo, 104);
    EXPECT_EQ(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).SevkNo, 104);

    const QList<YedekGunu> gunler = geri.gunler();
    ASSERT_EQ(gunler.size(), 2);
    ASSERT_TRUE(gunler[0].oncekiVeriMi());
    EXPECT_EQ(gunler[0].sonSevkNo, 105);
    ASSERT_TRUE(geri.geriYukle(gunler[0], {}, kGeriAn.addSecs(60)).tamam());
    ASSERT_TRUE(YedekGeriYukleme::sayaclariYenile(baglam));
    EXPECT_EQ(sevkSayisi(), 5);
    EXPECT_EQ(baglam.siradakiSevkNo, 106);
    EXPECT_EQ(baglam.siradakiTopNo, 8);
}

// A copy that is damaged or not ours, a save running on another station, or
// SQL Server mode: the live file, the copy and the other station's marker stay
// as they were, and nothing is kept aside.
TEST_F(YedekGeriYuklemeTest, RefusalsChangeNothing) {
    using Durum = YedekGeriYukleme::Sonuc::Durum;
    sevkEkle(1, 400);
    const QString yedek = yedekAl(kGeriBugun.addDays(-1));
    sevkEkle(401, 402);
    const QByteArray saglam = DosyaIcerigi(yedek);
    QByteArray bozuk = saglam;
    // The shipments' root page made a page of no kind: the file opens, its tree is broken.
    const int kok =
        SqliteIlkDeger(yedek, "SELECT rootpage FROM sqlite_master WHERE name='Sevk'").toInt();
    const int sayfa = SqliteIlkDeger(yedek, "PRAGMA page_size").toInt();
    ASSERT_GT(kok, 1);
    bozuk[(kok - 1) * sayfa] = '\x01';
    QByteArray yabanci;
    {
        Veritabani baska;
        ASSERT_TRUE(baska.sqliteAc(klasor.dosya("baska.db")));
        baska.calistir("DROP TABLE Sevk");
    }
    yabanci = DosyaIcerigi(klasor.dosya("baska.db"));

    const QString canli = baglam.veritabaniDosyasi();
    const QStringList once = TabloDokumu(canli);
    const KayitIsareti isaret(klasor.yol());
    struct Durumu {
        const char* ad;
        QByteArray yedekIcerigi;
        bool baskaIstasyonKaydediyor;
        bool sqlServer;
        Durum beklenen;
    };
    const Durumu durumlar[] = {
        {"damaged copy", bozuk, false, false, Durum::YedekBozuk},
        {"not a KuponTakip file", yabanci, false, false, Durum::YedekBozuk},
        {"another station saving", saglam, true, false, Durum::KayitSuruyor},
        {"SQL Server mode", saglam, false, true, Durum::SqlServerModu},
    };
    for (const Durumu& d : durumlar) {
        DosyaYazTest(yedek, d.yedekIcerigi);
        IsaretSahibi baskasi{"IST-2", 4242, QDateTime::currentDateTime()};
        if (d.baskaIstasyonKaydediyor)
            DosyaYazTest(isaret.yol(), baskasi.icerik());
        baglam.sqliteModu = !d.sqlServer;
        YedekGeriYukleme geri(baglam);
        const YedekGeriYukleme::Sonuc s = geri.geriYukle(geri.gunler().value(0), {}, kGeriAn);
        EXPECT_EQ(s.durum, d.beklenen) << d.ad << ": " << s.hata.toStdString();
        EXPECT_TRUE(TabloDokumu(canli) == once) << d.ad;
        EXPECT_EQ(DosyaIcerigi(yedek), d.yedekIcerigi) << d.ad;
        EXPECT_TRUE(QDir(klasor.yol()).entryList({"KuponTakip_*"}).isEmpty()) << d.ad;
        EXPECT_EQ(isaret.varMi(), d.baskaIstasyonKaydediyor) << d.ad;
        if (d.baskaIstasyonKaydediyor) {
            EXPECT_EQ(s.hata, "IST-2");
        }
        QFile::remove(isaret.yol());
    }
    EXPECT_TRUE(YedekGeriYukleme::denetle(klasor.dosya("baska.db")).contains("değil"));
}

// Another station reads when the restore starts: the restore waits for it,
// then holds the file until the copy is whole; that station's write waits
// and lands on the restored data. The replaced content is kept beside the
// database under the date and time.
TEST_F(YedekGeriYuklemeTest, RestoreWhileAnotherProcessReadsThenWrites) {
    const QString python = PythonOkuyucu::yorumlayici("sqlite3");
    ASSERT_FALSE(python.isEmpty()) << "python3 with sqlite3 (tools/setup.sh installs it)";
    sevkEkle(101, 103);
    const QString yedek = yedekAl(kGeriBugun.addDays(-1));
    sevkEkle(104, 105);
    const QStringList bugunku = TabloDokumu(baglam.veritabaniDosyasi());

    QProcess istasyon;
    istasyon.start(python, {"-c", R"py(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=0, isolation_level=None)
db.execute("BEGIN")
print("okudu", db.execute("SELECT count(*) FROM Sevk").fetchone()[0], flush=True)
sys.stdin.readline()
db.execute("COMMIT")
sys.stdin.readline()
try:
    db.execute("BEGIN IMMEDIATE")
    print("kilitsiz", flush=True)
except sqlite3.OperationalError:
    print("mesgul", flush=True)
    db.execute("PRAGMA busy_timeout=60000")
    db.execute("BEGIN IMMEDIATE")
print("gordu %d %d" % db.execute("SELECT count(*), max(SevkNo) FROM Sevk").fetchone(), flush=True)
sys.stdin.readline()
db.execute("INSERT INTO Sevk(SevkNo, Firma) VALUES (999, 'IST-2')")
db.execute("COMMIT")
print("yazdi", flush=True)
)py",
                            baglam.veritabaniDosyasi()});
    ASSERT_EQ(SatirBekle(istasyon), "okudu 5");

    bool bekledi = false;
    bool kilitAlindi = false;
    std::string kilitteYazma;
    const auto ilerleme = [&](const CevrimiciYedek::Ilerleme& il) {
        if (il.bekliyor && !bekledi) {
            bekledi = true;
            istasyon.write("birak\n");
            istasyon.waitForBytesWritten();
        } else if (!il.bekliyor && !kilitAlindi) {
            // The lock is held and the copy not yet whole: the station tries to write.
            kilitAlindi = true;
            istasyon.write("yaz\n");
            istasyon.waitForBytesWritten();
            kilitteYazma = SatirBekle(istasyon);
        }
    };
    YedekGeriYukleme geri(baglam);
    const QList<YedekGunu> gunler = geri.gunler();
    ASSERT_EQ(gunler.size(), 1);
    const YedekGeriYukleme::Sonuc s = geri.geriYukle(gunler[0], ilerleme, kGeriAn);
    ASSERT_TRUE(s.tamam()) << s.hata.toStdString();
    EXPECT_TRUE(bekledi) << "the restore went on while the other process was reading";
    EXPECT_EQ(kilitteYazma, "mesgul");
    EXPECT_EQ(SatirBekle(istasyon), "gordu 3 103");

    // The station holds its write lock and has not written yet: the file is the copy.
    EXPECT_EQ(SqliteIlkDeger(baglam.veritabaniDosyasi(), "PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(TabloDokumu(baglam.veritabaniDosyasi()) == TabloDokumu(yedek));
    EXPECT_EQ(s.yedek.sevkSayisi, 3);
    EXPECT_EQ(s.yedek.sonSevkNo, 103);
    EXPECT_FALSE(s.isaretKaldi);
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());

    istasyon.write("devam\n");
    istasyon.waitForBytesWritten();
    EXPECT_EQ(SatirBekle(istasyon), "yazdi");
    istasyon.waitForFinished();
    // The program's own connection sees the restored data and the station's row.
    EXPECT_EQ(sevkSayisi(), 4);

    EXPECT_EQ(s.oncekiDosya, klasor.dosya("KuponTakip_14.12.2026_18.40.05.db"));
    EXPECT_EQ(SqliteIlkDeger(s.oncekiDosya, "PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(TabloDokumu(s.oncekiDosya) == bugunku);
    EXPECT_EQ(geri.oncekiDosyaAdi(kGeriAn), klasor.dosya("KuponTakip_14.12.2026_18.40.05_2.db"));
    const QString log =
        QString::fromUtf8(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())));
    EXPECT_TRUE(log.contains("Yedekten geri yüklendi: " + yedek)) << log.toStdString();
}

} // namespace
