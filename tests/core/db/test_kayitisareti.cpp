#include "core/db/islem.h"
#include "core/db/kayitisareti.h"
#include "core/db/veritabani.h"
#include "core/util/surec.h"
#include "testortam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

TEST(KayitIsareti, TheMarkerOrTheJournalOfThisProgramMeansBusy) {
    TestProgramKlasoru klasor;
    const QString k = klasor.yol();
    EXPECT_FALSE(KayitIsareti::mesgulMu(k, "KuponTakip"));

    KayitIsareti isaret(k);
    ASSERT_TRUE(isaret.yaz());
    EXPECT_TRUE(KayitIsareti::mesgulMu(k, "KuponTakip"));
    EXPECT_TRUE(isaret.sil());
    EXPECT_FALSE(KayitIsareti::mesgulMu(k, "KuponTakip"));

    DosyaYazTest(klasor.dosya("Baska.db-journal"), "x");
    EXPECT_FALSE(KayitIsareti::mesgulMu(k, "KuponTakip")) << "another program's journal";
    DosyaYazTest(klasor.dosya("KuponTakip.db-journal"), "x");
    EXPECT_TRUE(KayitIsareti::mesgulMu(k, "KuponTakip"));
}

// A process that has ended: its id names no running process any more.
qint64 BitmisSurec() {
    QProcess p;
    p.start(QStringLiteral("true"), QStringList());
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

void IsaretYaz(const QString& klasor, const IsaretSahibi& sahip, qint64 yasSn = 0) {
    const QString yol = KayitIsareti(klasor).yol();
    DosyaYazTest(yol, sahip.icerik());
    if (yasSn > 0) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-yasSn),
                                  QFileDevice::FileModificationTime));
    }
}

TEST(KayitIsareti, NamesItsWriter) {
    TestProgramKlasoru klasor;
    const KayitIsareti isaret(klasor.yol());
    ASSERT_TRUE(isaret.yaz());
    const std::optional<IsaretSahibi> s = isaret.sahibi();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->istasyon, kt::IstasyonAdi());
    EXPECT_EQ(s->pid, QCoreApplication::applicationPid());
    EXPECT_LE(qAbs(s->baslangic.secsTo(QDateTime::currentDateTime())), 5);
    // The first line stays the date and time, as older readers expect.
    const QByteArray icerik = DosyaIcerigi(isaret.yol());
    const QString ilkSatir = QString::fromUtf8(icerik.left(icerik.indexOf('\n')));
    EXPECT_TRUE(QDateTime::fromString(ilkSatir, "dd.MM.yyyy hh:mm:ss").isValid())
        << ilkSatir.toStdString();
}

// A marker is waited on only while its save can still be running; one left
// by a save that died is removed and logged.
TEST(KayitIsareti, AMarkerOfASaveThatCannotBeRunningIsClearedAndLogged) {
    TestProgramKlasoru klasor;
    const QString k = klasor.yol();
    const qint64 bitmis = BitmisSurec();
    ASSERT_GT(bitmis, 0);
    ASSERT_FALSE(kt::SurecCalisiyorMu(bitmis));
    IsaretSahibi baska = IsaretSahibi::bu();
    baska.istasyon = QStringLiteral("sevk-istasyonu-2");
    IsaretSahibi eski; // an older program's marker: no writer named
    // After a reboot the marker's id names another program's process, or this
    // program's again, started since.
    QProcess baskaProgram;
    baskaProgram.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(baskaProgram.waitForStarted());
    const IsaretSahibi baskaProgramin{kt::IstasyonAdi(), baskaProgram.processId(),
                                      QDateTime::currentDateTime()};
    IsaretSahibi yenidenBaslamis = IsaretSahibi::bu();
    yenidenBaslamis.baslangic = QDateTime::currentDateTime().addDays(-1);
    const struct {
        const char* ad;
        IsaretSahibi sahip;
        qint64 yasSn;
        bool canli;
    } durumlar[] = {
        {"this machine, live process", IsaretSahibi::bu(), 600, true},
        {"this machine, process gone",
         {kt::IstasyonAdi(), bitmis, QDateTime::currentDateTime()},
         0,
         false},
        {"this machine, the id now another program's", baskaProgramin, 0, false},
        {"this machine, the id now this program's, started since", yenidenBaslamis, 0, false},
        {"another machine, fresh", baska, 0, true},
        {"another machine, older than the bound", baska, KayitIsareti::EskimeSn + 60, false},
        {"no writer named, fresh", eski, 0, true},
        {"no writer named, old", eski, KayitIsareti::EskimeSn + 60, false},
    };
    for (const auto& d : durumlar) {
        IsaretYaz(k, d.sahip, d.yasSn);
        const std::optional<QString> mesgul = KayitIsareti::mesgul(k, "KuponTakip");
        EXPECT_EQ(mesgul.has_value(), d.canli) << d.ad;
        EXPECT_EQ(KayitIsareti(k).varMi(), d.canli) << d.ad;
        if (d.canli && !d.sahip.istasyon.isEmpty()) {
            EXPECT_EQ(mesgul.value_or(""), d.sahip.istasyon) << d.ad;
        }
        QFile::remove(KayitIsareti(k).yol());
    }
    const QStringList loglar = QDir(klasor.dosya("Log")).entryList({"Error_*.log"});
    ASSERT_EQ(loglar.size(), 1);
    const QString log = QString::fromUtf8(DosyaIcerigi(klasor.dosya("Log/") + loglar[0]));
    EXPECT_EQ(log.count("Kalmış sevk kayıt işareti silindi"), 5) << log.toStdString();
    baskaProgram.kill();
    baskaProgram.waitForFinished();
    EXPECT_TRUE(log.contains("sevk-istasyonu-2")) << log.toStdString();
}

// Closing or a failure removes only the marker of this process.
TEST(KayitIsareti, OnlyItsOwnMarkerIsRemovedOnTheWayOut) {
    TestProgramKlasoru klasor;
    const KayitIsareti isaret(klasor.yol());
    IsaretSahibi baska = IsaretSahibi::bu();
    baska.istasyon = QStringLiteral("sevk-istasyonu-2");
    IsaretYaz(klasor.yol(), baska);
    EXPECT_TRUE(isaret.kendininseSil());
    EXPECT_TRUE(isaret.varMi());
    ASSERT_TRUE(isaret.yaz());
    EXPECT_TRUE(isaret.kendininseSil());
    EXPECT_FALSE(isaret.varMi());
}

// The journal is SQLite's own: present while a station writes, gone after.
TEST(KayitIsareti, AWriteInProgressOnTheSharedFileShowsAsBusy) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    EXPECT_FALSE(KayitIsareti::mesgulMu(klasor.yol(), "KuponTakip"));
    {
        Islem islem(vt);
        vt.calistir("INSERT INTO Stok (Barkod) VALUES (?)", {"0001"});
        EXPECT_TRUE(KayitIsareti::mesgulMu(klasor.yol(), "KuponTakip"));
        islem.commit();
    }
    EXPECT_FALSE(KayitIsareti::mesgulMu(klasor.yol(), "KuponTakip"));
}

// A second station writing while the first holds the file waits for it
// instead of failing at once.
TEST(KayitIsareti, ASecondStationWaitsForTheFirstToFinish) {
    TestProgramKlasoru klasor;
    const QString dosya = klasor.dosya("KuponTakip.db");
    Veritabani birinci;
    ASSERT_TRUE(birinci.sqliteAc(dosya));
    auto islem = std::make_unique<Islem>(birinci);
    birinci.calistir("INSERT INTO Stok (Barkod) VALUES (?)", {"0001"});

    // The other station: its own connection, made and used in its own thread.
    std::atomic<bool> yaziyor{false};
    std::atomic<bool> bitti{false};
    std::string hata;
    std::thread ikinciIstasyon([&] {
        Veritabani ikinci;
        if (!ikinci.sqliteAc(dosya)) {
            hata = "could not open";
            bitti = true;
            return;
        }
        yaziyor = true;
        try {
            ikinci.calistir("INSERT INTO Stok (Barkod) VALUES (?)", {"0002"});
        } catch (const VeritabaniHatasi& e) {
            hata = e.what();
        }
        bitti = true;
    });
    const bool basladi = QTest::qWaitFor([&] { return yaziyor.load() || bitti.load(); }, 10000);
    // While the first holds the file the second neither fails nor gets through.
    QTest::qWait(kYoklukSuresiMs);
    const bool bekliyordu = !bitti.load();
    islem->commit();
    ikinciIstasyon.join();

    EXPECT_TRUE(basladi);
    EXPECT_EQ(hata, "");
    EXPECT_TRUE(bekliyordu);
    QSqlQuery q = birinci.calistir("SELECT COUNT(*) FROM Stok");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

} // namespace
