#include "db/islem.h"
#include "db/kayitisareti.h"
#include "db/veritabani.h"
#include "testortam.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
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
    std::atomic<qint64> bekledi{-1};
    std::string hata;
    std::thread ikinciIstasyon([&] {
        Veritabani ikinci;
        if (!ikinci.sqliteAc(dosya)) {
            hata = "could not open";
            return;
        }
        QElapsedTimer sure;
        sure.start();
        try {
            ikinci.calistir("INSERT INTO Stok (Barkod) VALUES (?)", {"0002"});
            bekledi = sure.elapsed();
        } catch (const VeritabaniHatasi& e) {
            hata = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    islem->commit();
    ikinciIstasyon.join();

    EXPECT_EQ(hata, "");
    EXPECT_GE(bekledi.load(), 300);
    QSqlQuery q = birinci.calistir("SELECT COUNT(*) FROM Stok");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

} // namespace
