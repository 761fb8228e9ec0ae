#include "core/db/veritabani.h"
#include "postgresqlortami.h"
#include "sevkortami.h"
#include "testortam.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The server stops at once (as at a power cut) in the middle of a 440-roll
// shipment save: nothing of the save is stored, the station is told, and once
// the server is back the same save goes through once. The server is one of
// this test's own: the run's shared server must stay up for the other tests.
TEST(SevkSunucuArizasi, AServerStoppedInTheMiddleOfASaveLeavesNothingAndTheSaveRepeatsOnce) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    if (PostgreSqlOrtami::klasor().isEmpty())
        GTEST_SKIP() << PostgreSqlOrtami::kAtlamaNedeni;
    TestProgramKlasoru klasor;
    // A folder of its own: the server's user may not enter the test's folder.
    QString sunucu;
    QString hata;
    ASSERT_TRUE(PostgreSqlOrtami::OzelSunucu({"start"}, &hata, &sunucu)) << hata.toStdString();
    struct Durdur {
        QString klasor;
        ~Durdur() {
            QString h;
            PostgreSqlOrtami::OzelSunucu({"stop", klasor}, &h);
        }
    } durdur{sunucu};
    const QString secenekler = PostgreSqlOrtami::baglantiSecenekleri("postgres", sunucu);
    ASSERT_TRUE(PostgreSqlOrtami::betikleriCalistir(secenekler, &hata)) << hata.toStdString();

    constexpr int N = 440;
    QStringList barkodlar;
    {
        Veritabani vt;
        ASSERT_TRUE(vt.postgreSqlAc(secenekler, &hata)) << hata.toStdString();
        MusteriEkle(vt, "Akın Tekstil", 2);
        for (int i = 1; i <= N; ++i) {
            barkodlar << QString::number(20000000000LL + i);
            StokaEkle(vt, barkodlar.last(), "30");
        }
        // The 200th line waits, so that the server stops while the save is
        // surely half-way; taken away again before the save is repeated.
        QSqlQuery q(vt.baglanti());
        ASSERT_TRUE(q.exec("CREATE FUNCTION ara_bekle() RETURNS trigger AS $$ BEGIN "
                           "IF NEW.No = 200 THEN PERFORM pg_sleep(60); END IF; RETURN NEW; "
                           "END $$ LANGUAGE plpgsql;"
                           "CREATE TRIGGER ara_bekle BEFORE INSERT ON DetaySevk "
                           "FOR EACH ROW EXECUTE FUNCTION ara_bekle()"))
            << q.lastError().text().toStdString();
        // The test servers do not wait for their commits to reach the log
        // (synchronous_commit off): without a checkpoint the stop below may
        // take the set-up, the trigger with it, back.
        ASSERT_TRUE(q.exec("CHECKPOINT")) << q.lastError().text().toStdString();
    }

    const auto kaydet = [&](QProcess& p) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KT_PG_SECENEKLER", secenekler);
        p.setProcessEnvironment(ortam);
        DosyaYazTest(klasor.dosya("basla"), "1");
        p.start(DerlenmisProgramKlasoru() + "/sevk_kayitci",
                QStringList{klasor.yol(), klasor.dosya("basla"), "Akın Tekstil"} + barkodlar);
    };
    QProcess istasyon;
    kaydet(istasyon);
    {
        Veritabani gozcu;
        ASSERT_TRUE(gozcu.postgreSqlAc(secenekler, &hata)) << hata.toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QSqlQuery q = gozcu.calistir(
                    "select count(*) from pg_stat_activity where wait_event = 'PgSleep'");
                return q.next() && q.value(0).toInt() > 0;
            },
            60000));
    }
    ASSERT_TRUE(PostgreSqlOrtami::OzelSunucu({"halt", sunucu}, &hata)) << hata.toStdString();
    ASSERT_TRUE(istasyon.waitForFinished(60000));
    const QString cikti = QString::fromUtf8(istasyon.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(cikti.startsWith("HATA "))
        << cikti.toStdString() << istasyon.readAllStandardError().toStdString();

    ASSERT_TRUE(PostgreSqlOrtami::OzelSunucu({"start", sunucu}, &hata)) << hata.toStdString();
    Veritabani vt;
    ASSERT_TRUE(vt.postgreSqlAc(secenekler, &hata)) << hata.toStdString();
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 0);
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 0);
    EXPECT_EQ(SatirSayisi(vt, "MCari"), 0);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), N);

    QSqlQuery q(vt.baglanti());
    ASSERT_TRUE(q.exec("DROP TRIGGER ara_bekle ON DetaySevk"))
        << q.lastError().text().toStdString();
    QProcess yeniden;
    kaydet(yeniden);
    ASSERT_TRUE(yeniden.waitForFinished(120000));
    EXPECT_EQ(QString::fromUtf8(yeniden.readAllStandardOutput()).trimmed(), "KAYIT 2")
        << yeniden.readAllStandardError().toStdString();
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), N);
    EXPECT_EQ(SatirSayisi(vt, "MCari"), 1);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 0);
}

} // namespace
