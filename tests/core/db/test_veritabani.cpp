#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "postgresqlortami.h"
#include "sqlserverortami.h"
#include "testortam.h"

#include <QDate>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>
#include <sqlext.h>

namespace {

// The same tests on a fresh SQLite file and on each server that is named.
// Rows written on SQL Server are written inside a transaction that is rolled
// back, so its data stays as it was.
class VeritabaniTest : public ::testing::TestWithParam<Veritabani::Lehce> {
protected:
    void SetUp() override { TestVeritabaniAc(vt, GetParam(), klasor); }

    int sayi(const QString& tablo, const QString& sutun, const QVariant& deger) {
        QSqlQuery q =
            vt.calistir("SELECT COUNT(*) FROM " + tablo + " WHERE " + sutun + " = ?", {deger});
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Unique per run, so rows of an earlier run on a server never count.
    static QString isaret() { return QUuid::createUuid().toString(QUuid::Id128).left(15); }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_P(VeritabaniTest, TextWithQuotesAndTurkishLettersIsStoredUnchanged) {
    const QString metinler[] = {
        QStringLiteral("O'Brien Tekstil"),
        QStringLiteral("\"Yıldız\" Örme ''San.'' Ltd. Şti."),
        QStringLiteral("ĞÜŞİÖÇ ğüşıöç"),
        QStringLiteral("x'); DELETE FROM Musteri; --"),
    };
    Islem islem(vt);
    for (const QString& metin : metinler) {
        vt.calistir("INSERT INTO Musteri (Ad, Adres) VALUES (?, ?)", {metin, metin});
        QSqlQuery q = vt.calistir("SELECT Ad, Adres FROM Musteri WHERE Ad = ?", {metin});
        ASSERT_TRUE(q.next()) << metin.toStdString();
        EXPECT_EQ(q.value(0).toString(), metin);
        EXPECT_EQ(q.value(1).toString(), metin);
    }
}

TEST_P(VeritabaniTest, LeftOutColumnsGetTheirDefaults) {
    const QString barkod = isaret();
    const QString bugun = QDate::currentDate().toString("yyyy-MM-dd");
    const QString bugunNoktali = QDate::currentDate().toString("dd.MM.yyyy");
    const QRegularExpression saat(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    Islem islem(vt);

    vt.calistir("INSERT INTO Stok (Metraj, Barkod) VALUES (?, ?)", {85.3, barkod});
    QSqlQuery s = vt.calistir("SELECT Tarih, Saat, MakNo, A1 FROM Stok WHERE Barkod = ?", {barkod});
    ASSERT_TRUE(s.next());
    EXPECT_EQ(DegerMetni(s.value("Tarih")), bugun);
    EXPECT_TRUE(saat.match(DegerMetni(s.value("Saat"))).hasMatch())
        << DegerMetni(s.value("Saat")).toStdString();
    EXPECT_EQ(s.value("MakNo").toInt(), 1);
    EXPECT_EQ(s.value("A1").toInt(), 0);

    vt.calistir("INSERT INTO MCari (FirmaAd, Tutar) VALUES (?, ?)", {barkod, 87.5});
    QSqlQuery c = vt.calistir(
        "SELECT Tarih, Saat, Tarih_saat, BirimFiyat, GC FROM MCari WHERE FirmaAd = ?", {barkod});
    ASSERT_TRUE(c.next());
    EXPECT_EQ(DegerMetni(c.value("Tarih")), bugunNoktali);
    EXPECT_TRUE(saat.match(DegerMetni(c.value("Saat"))).hasMatch());
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(bugunNoktali) +
                                   "   \\d\\d:\\d\\d:\\d\\d$")
                    .match(c.value("Tarih_saat").toString())
                    .hasMatch())
        << c.value("Tarih_saat").toString().toStdString();
    EXPECT_EQ(c.value("BirimFiyat").toDouble(), 0.0);
    EXPECT_EQ(c.value("GC").toInt(), 0);

    vt.calistir("INSERT INTO Musteri (Ad) VALUES (?)", {barkod});
    QSqlQuery m = vt.calistir("SELECT BirimFiyat, Active FROM Musteri WHERE Ad = ?", {barkod});
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value("BirimFiyat").toDouble(), 0.0);
    EXPECT_EQ(m.value("Active").toInt(), 1);
}

TEST_P(VeritabaniTest, ATransactionNotCommittedLeavesNothing) {
    const QString ad = isaret();
    {
        Islem islem(vt);
        vt.calistir("INSERT INTO Desen (MusteriAd, Kod) VALUES (?, ?)", {ad, "D1"});
        vt.calistir("INSERT INTO Desen (MusteriAd, Kod) VALUES (?, ?)", {ad, "D2"});
        EXPECT_EQ(sayi("Desen", "MusteriAd", ad), 2);
        // gone out of scope, as when a later statement of a save throws
    }
    EXPECT_EQ(sayi("Desen", "MusteriAd", ad), 0);

    {
        Islem islem(vt);
        vt.calistir("INSERT INTO Desen (MusteriAd, Kod) VALUES (?, ?)", {ad, "D1"});
        islem.commit();
    }
    EXPECT_EQ(sayi("Desen", "MusteriAd", ad), 1);
    vt.calistir("DELETE FROM Desen WHERE MusteriAd = ?", {ad});
}

TEST_P(VeritabaniTest, AFailedStatementThrowsTheDatabasesMessage) {
    try {
        vt.calistir("SELECT YokBoyleSutun FROM Stok");
        FAIL() << "no exception";
    } catch (const VeritabaniHatasi& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("YokBoyleSutun")) << e.what();
    }
}

TEST_P(VeritabaniTest, ALongStatementOnTheServerIsCancelledByTheQueryTimeout) {
    if (GetParam() == Veritabani::Lehce::SQLite)
        GTEST_SKIP() << "SQLite waits by its own busy timeout";
    vt.setSorguZamanAsimiSn(1);
    // Stands in for a lock another station holds: the statement waits on the server.
    try {
        vt.calistir(Deyim{.sqlite = {},
                          .sqlServer = "WAITFOR DELAY '00:00:05'",
                          .postgreSql = "SELECT pg_sleep(5)"});
        FAIL() << "the statement was not cancelled";
    } catch (const VeritabaniHatasi& e) {
        EXPECT_EQ(e.tur(), VeritabaniHatasi::Tur::ZamanAsimi) << e.what();
    }
    QSqlQuery q = vt.calistir("SELECT 1");
    EXPECT_TRUE(q.next()) << "the connection is still usable";
}

INSTANTIATE_TEST_SUITE_P(, VeritabaniTest, TumLehceler(), LehceAdi());

TEST(VeritabaniKapali, StatementsAndTransactionsThrowInsteadOfFailingSilently) {
    Veritabani vt;
    EXPECT_FALSE(vt.acikMi());
    EXPECT_THROW(vt.calistir("SELECT 1"), VeritabaniHatasi);
    EXPECT_THROW(Islem{vt}, VeritabaniHatasi);
}

// The write-lock mode holds the SQLite file for writing from its first line,
// before any statement ran; the normal mode takes nothing until a write.
TEST(IslemKipi, TheWriteLockModeHoldsTheFileFromTheStart) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    // Another station that does not wait: it finds out at once whether it may write.
    QSqlDatabase ikinci = QSqlDatabase::addDatabase("QSQLITE", "ikinci_istasyon");
    ikinci.setDatabaseName(klasor.dosya("KuponTakip.db"));
    ikinci.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    ASSERT_TRUE(ikinci.open());
    const auto yazabilir = [&ikinci] {
        QSqlQuery q(ikinci);
        const bool tamam = q.exec("BEGIN IMMEDIATE");
        if (tamam)
            q.exec("ROLLBACK");
        return tamam;
    };
    for (const auto kip : {Islem::Kip::Normal, Islem::Kip::YazmaKilidi}) {
        const bool kilitli = kip == Islem::Kip::YazmaKilidi;
        {
            Islem islem(vt, kip);
            EXPECT_EQ(yazabilir(), !kilitli) << kilitli;
        }
        EXPECT_TRUE(yazabilir()) << "released when it goes out of scope";
    }
    {
        Islem islem(vt, Islem::Kip::YazmaKilidi);
        vt.calistir("INSERT INTO Stok (Barkod) VALUES ('0001')");
        islem.commit();
    }
    EXPECT_TRUE(yazabilir());
    QSqlQuery q = vt.calistir("SELECT COUNT(*) FROM Stok");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    ikinci.close();
    ikinci = QSqlDatabase();
    QSqlDatabase::removeDatabase("ikinci_istasyon");
}

TEST(VeritabaniLehce, PicksTheStatementOfTheOpenConnection) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("a.db")));
    QSqlQuery q = vt.calistir(Deyim{.sqlite = "SELECT ifnull(NULL, ?)",
                                    .sqlServer = "SELECT isnull(NULL, ?)",
                                    .postgreSql = "SELECT coalesce(NULL, ?)"},
                              {7});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7);
}

// Every SQL Server statement carries a query timeout, so that a lock held by
// another station ends in an error the operator can act on; SQLite waits by
// its own busy timeout.
TEST(SorguZamanAsimi, SqlServerStatementsCarryItAndItsFailureIsNamed) {
    using L = Veritabani::Lehce;
    const QList<OdbcDeyimi::Ozellik> sunucu =
        Veritabani::deyimOzellikleri(L::SqlServer, Veritabani::VarsayilanSorguZamanAsimiSn);
    ASSERT_EQ(sunucu.size(), 1);
    EXPECT_EQ(sunucu[0].ad, SQL_ATTR_QUERY_TIMEOUT);
    EXPECT_GT(sunucu[0].deger, 0u) << "0 is no timeout at all";
    EXPECT_LE(sunucu[0].deger, 60u);
    EXPECT_TRUE(Veritabani::deyimOzellikleri(L::SQLite, 15).isEmpty());

    using Tur = VeritabaniHatasi::Tur;
    const QSqlError iptal("Query timeout expired", {}, QSqlError::StatementError);
    EXPECT_EQ(Veritabani::hataTuru(iptal, L::SqlServer, "HYT00"), Tur::ZamanAsimi);
    EXPECT_EQ(Veritabani::hataTuru(iptal, L::SqlServer, "42000"), Tur::Diger);
    EXPECT_EQ(Veritabani::hataTuru(iptal, L::SQLite, "HYT00"), Tur::Diger);
    const QSqlError kilit("Lock request time out period exceeded", {}, QSqlError::StatementError,
                          "1222");
    EXPECT_EQ(Veritabani::hataTuru(kilit, L::SqlServer, "HY000"), Tur::Mesgul);
}

} // namespace

namespace {

// PostgreSQL names the kind of a failure in its SQLSTATE (the driver's native
// code): each kind the operator is told about, and a dropped connection.
TEST(PostgreSqlHataTuru, TheSqlStateGivesTheKind) {
    using Tur = VeritabaniHatasi::Tur;
    const struct {
        const char* durum;
        QSqlError::ErrorType tip;
        Tur beklenen;
    } durumlar[] = {
        {"57014", QSqlError::StatementError, Tur::ZamanAsimi}, // statement_timeout
        {"40001", QSqlError::StatementError, Tur::Mesgul},     // serialization failure
        {"40P01", QSqlError::StatementError, Tur::Mesgul},     // deadlock
        {"55P03", QSqlError::StatementError, Tur::Mesgul},     // lock not available
        {"23505", QSqlError::StatementError, Tur::Kisit},      // unique violation
        {"23502", QSqlError::StatementError, Tur::Kisit},      // not null violation
        {"08006", QSqlError::StatementError, Tur::Baglanti},   // connection failure
        {"57P01", QSqlError::StatementError, Tur::Baglanti},   // admin shutdown
        {"", QSqlError::StatementError, Tur::Baglanti},        // server closed the connection
        {"", QSqlError::ConnectionError, Tur::Baglanti},
        {"42703", QSqlError::StatementError, Tur::Diger}, // undefined column
        {"22P02", QSqlError::StatementError, Tur::Diger}, // invalid text
    };
    for (const auto& d : durumlar) {
        const QSqlError h("driver", "database", d.tip, QString::fromLatin1(d.durum));
        EXPECT_EQ(Veritabani::hataTuru(h, Veritabani::Lehce::PostgreSql), d.beklenen) << d.durum;
    }
}

// The server dropped the connection (a restart, a network cut): the next
// statement opens a new one once and runs; inside a transaction the loss is
// the caller's, whose work went with it.
TEST(PostgreSqlBaglantisi, ALostConnectionIsOpenedAgainOnceOutsideATransaction) {
    if (PostgreSqlOrtami::klasor().isEmpty())
        GTEST_SKIP() << PostgreSqlOrtami::kAtlamaNedeni;
    Veritabani vt;
    QString hata;
    ASSERT_TRUE(PostgreSqlOrtami::ac(vt, &hata)) << hata.toStdString();
    Veritabani yonetici;
    ASSERT_TRUE(PostgreSqlOrtami::ac(yonetici, &hata, false)) << hata.toStdString();
    const auto kopar = [&] {
        QSqlQuery pid = vt.calistir("SELECT pg_backend_pid()");
        ASSERT_TRUE(pid.next());
        yonetici.calistir("SELECT pg_terminate_backend(?)", {pid.value(0)});
    };

    kopar();
    QSqlQuery q = vt.calistir("SELECT 7");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7);

    {
        Islem islem(vt);
        vt.calistir("INSERT INTO Desen (Kod) VALUES ('kayip')");
        kopar();
        try {
            vt.calistir("INSERT INTO Desen (Kod) VALUES ('kayip2')");
            FAIL() << "a statement after the loss ran inside the lost transaction";
        } catch (const VeritabaniHatasi& e) {
            EXPECT_EQ(e.tur(), VeritabaniHatasi::Tur::Baglanti) << e.what();
        }
    }
    // The next action begins on a new connection, and the lost work is not there.
    {
        Islem islem(vt);
        vt.calistir("INSERT INTO Desen (Kod) VALUES ('sonra')");
        islem.commit();
    }
    QSqlQuery s = vt.calistir("SELECT string_agg(Kod, ',') FROM Desen");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), "sonra");
    // The session settings came back with the new connection.
    QSqlQuery t = vt.calistir("SELECT current_setting('statement_timeout')");
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toString(), "15s");
}

} // namespace
