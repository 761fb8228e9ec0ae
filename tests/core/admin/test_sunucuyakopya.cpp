// The copy to the server on two SQLite files, one standing in for the server;
// against a real server when KUPONTAKIP_MSSQL_UDL names one.
#include "core/admin/sunucuyakopya.h"
#include "core/admin/sunucuyakopyagorevi.h"
#include "core/db/veritabani.h"
#include "sqlserverortami.h"
#include "testortam.h"

#include <QSemaphore>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

qint64 sayi(const Veritabani& vt, const QString& tablo) {
    QSqlQuery q = vt.calistir(QStringLiteral("SELECT COUNT(*) FROM ") + tablo);
    return q.next() ? q.value(0).toLongLong() : -1;
}

void yereliDoldur(const Veritabani& vt) {
    vt.calistir("INSERT INTO Stok (Metraj, TopNo, Musteri, Barkod, Data1) VALUES "
                "(12.5, 1, 'ACME', 'B1', 'PARTI-1'), (20, 2, ' ACME ', 'B2', NULL)");
    vt.calistir("INSERT INTO Desen (MusteriAd, Kod, DesenAd) VALUES ('ACME', 'D1', 'Çizgi')");
    vt.calistir("INSERT INTO DetaySevk (No, SevkNo, Metraj, Barkod) VALUES (1, 12, 12.5, 'B0')");
    vt.calistir(
        "INSERT INTO MCari (SevkNo, FirmaAd, Tutar, Tarih_saat) VALUES "
        "(12, 'ACME', 100, '01.02.2026   10:00:00'), (12, 'ACME', 5, '01.02.2026   10:00:09')");
    vt.calistir(
        "INSERT INTO Sevk (Firma, SevkNo, TopSayi) VALUES ('ACME', 12, 1), ('ACME', 13, 1)");
    vt.calistir("INSERT INTO Musteri (Ad, Adres) VALUES ('ACME', 'Bursa')");
    vt.calistir("INSERT INTO Uretim (Barkod, TopNo, MakNo, Metraj, Tarih, Saat) VALUES "
                "('B1', 1, 2, 12.5, '2026-02-01', '08:30:00')");
}

std::map<QString, qint64> sayilar(const Veritabani& vt) {
    std::map<QString, qint64> m;
    for (const QString& t : SunucuyaKopya::tablolar())
        m[t] = sayi(vt, t);
    return m;
}

class SunucuyaKopyaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(yerel.sqliteAc(klasor.dosya("yerel.db")));
        ASSERT_TRUE(sunucu.sqliteAc(klasor.dosya("sunucu.db")));
        // The server's customer table has the tax number the local one lacks.
        sunucu.calistir("ALTER TABLE Musteri ADD COLUMN Vn NVARCHAR(30)");
        yereliDoldur(yerel);
    }

    TestProgramKlasoru klasor;
    Veritabani yerel;
    Veritabani sunucu;
};

TEST_F(SunucuyaKopyaTest, SecondCopyAddsNothingAndRowsTheServerHasStay) {
    sunucu.calistir("INSERT INTO Stok (Barkod, TopNo) VALUES ('B1', 99)");
    std::vector<SunucuyaKopya::Ilerleme> adimlar;
    SunucuyaKopya kopya(yerel, sunucu);
    kopya.setIlerleme([&](const SunucuyaKopya::Ilerleme& il) { adimlar.push_back(il); });
    const SunucuyaKopya::Sonuc ilk = kopya.calistir();
    ASSERT_TRUE(ilk.tamam) << ilk.hata.toStdString();
    EXPECT_EQ(ilk.eklenen, 9);
    const std::map<QString, qint64> beklenen{{"Stok", 2},  {"Desen", 1}, {"DetaySevk", 1},
                                             {"MCari", 2}, {"Sevk", 2},  {"Musteri", 1},
                                             {"Uretim", 1}};
    EXPECT_EQ(sayilar(sunucu), beklenen);
    ASSERT_EQ(adimlar.size(), 10u);
    EXPECT_EQ(adimlar.back().tablo, "Uretim");
    EXPECT_EQ(adimlar.back().tabloSira, 7);
    EXPECT_EQ(adimlar.front().satirSayisi, 2);
    EXPECT_EQ(adimlar[3].yapilan, 4);
    EXPECT_EQ(adimlar[3].toplam, 10);

    // The server's own row for B1 was kept, the copied texts are trimmed, the
    // missing tax number is empty.
    QSqlQuery q = sunucu.calistir("SELECT TopNo FROM Stok WHERE Barkod='B1'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 99);
    q = sunucu.calistir("SELECT Musteri FROM Stok WHERE Barkod='B2'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ACME");
    q = sunucu.calistir("SELECT Vn, Adres FROM Musteri");
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull());
    EXPECT_EQ(q.value(0).toString(), "");
    EXPECT_EQ(q.value(1).toString(), "Bursa");

    const SunucuyaKopya::Sonuc ikinci = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(ikinci.tamam);
    EXPECT_EQ(ikinci.eklenen, 0);
    EXPECT_EQ(sayilar(sunucu), beklenen);
}

// The failing row's batch goes back whole; the batches and tables before it stay.
TEST_F(SunucuyaKopyaTest, FailingRowStopsNamingTableAndRowAndARerunResumes) {
    sunucu.calistir("CREATE TRIGGER dur BEFORE INSERT ON Sevk WHEN NEW.SevkNo = 13 "
                    "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END");
    const SunucuyaKopya::Sonuc s = SunucuyaKopya(yerel, sunucu).calistir();
    EXPECT_FALSE(s.tamam);
    EXPECT_FALSE(s.durduruldu);
    EXPECT_TRUE(s.hata.startsWith("Sevk tablosu, Id 2")) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains("reddedildi"));
    EXPECT_EQ(sayi(sunucu, "Stok"), 2);
    EXPECT_EQ(sayi(sunucu, "MCari"), 2);
    EXPECT_EQ(sayi(sunucu, "Sevk"), 0);
    EXPECT_EQ(sayi(sunucu, "Musteri"), 0);
    EXPECT_TRUE(s.ozet().contains("MCari : 2 kayıt kopyalandı, 0 kayıt zaten vardı"));
    EXPECT_TRUE(s.ozet().contains("Sevk : KOPYALANMADI")) << s.ozet().toStdString();
    EXPECT_TRUE(s.ozet().contains("Musteri : KOPYALANMADI"));

    sunucu.calistir("DROP TRIGGER dur");
    const SunucuyaKopya::Sonuc devam = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(devam.tamam) << devam.hata.toStdString();
    EXPECT_EQ(devam.eklenen, 4);
    EXPECT_EQ(sayi(sunucu, "Sevk"), 2);
    EXPECT_EQ(sayi(sunucu, "Musteri"), 1);
}

// A stop from the progress (as the window's "İptal" does) at several points
// of a table of ten rows in batches of three: the server holds the stored
// batches, in the local order, and the result says how far each table came.
TEST_F(SunucuyaKopyaTest, StopLeavesWholeBatchesAndNamesWholePartAndUntouchedTables) {
    yerel.calistir("DELETE FROM Stok");
    for (int i = 1; i <= 10; ++i)
        yerel.calistir("INSERT INTO Stok (TopNo, Barkod) VALUES (?, ?)",
                       {i, QString("S%1").arg(i, 2, 10, QChar('0'))});
    struct Durak {
        QString tablo;
        int satir;             // stopped after this row of the table
        qint64 stokta;         // Stok rows on the server then
        QStringList ozetteVar; // lines the result holds
    };
    const std::vector<Durak> duraklar{
        {"Stok",
         7,
         6,
         {"Stok : YARIM KALDI, 6 / 10 satır (6 kayıt kopyalandı, 0 kayıt", "Desen : KOPYALANMADI"}},
        {"Stok", 6, 6, {"Stok : YARIM KALDI, 6 / 10 satır"}},
        {"Stok", 2, 0, {"Stok : KOPYALANMADI"}},
        {"Stok",
         10,
         10,
         {"Stok : 10 kayıt kopyalandı, 0 kayıt zaten vardı", "Desen : KOPYALANMADI"}},
        {"MCari",
         1,
         10,
         {"DetaySevk : 1 kayıt kopyalandı", "MCari : KOPYALANMADI", "Musteri : KOPYALANMADI"}},
    };
    for (const Durak& d : duraklar) {
        SCOPED_TRACE((d.tablo + ":" + QString::number(d.satir)).toStdString());
        for (const QString& t : SunucuyaKopya::tablolar())
            sunucu.calistir("DELETE FROM " + t);
        std::atomic<bool> dur{false};
        SunucuyaKopya kopya(yerel, sunucu);
        kopya.setTopluSatir(3);
        kopya.setDurdurma(&dur);
        kopya.setIlerleme([&](const SunucuyaKopya::Ilerleme& il) {
            if (il.tablo == d.tablo && il.satir == d.satir)
                dur = true;
        });
        const SunucuyaKopya::Sonuc s = kopya.calistir();
        EXPECT_FALSE(s.tamam);
        EXPECT_TRUE(s.durduruldu);
        EXPECT_TRUE(s.hata.isEmpty());
        ASSERT_EQ(s.tablolar.size(), 7u);
        for (const QString& satir : d.ozetteVar)
            EXPECT_TRUE(s.ozet().contains(satir)) << s.ozet().toStdString();
        QSqlQuery q = sunucu.calistir("SELECT Barkod FROM Stok ORDER BY Barkod");
        QStringList barkodlar;
        while (q.next())
            barkodlar << q.value(0).toString();
        QStringList beklenen;
        for (int i = 1; i <= d.stokta; ++i)
            beklenen << QString("S%1").arg(i, 2, 10, QChar('0'));
        EXPECT_EQ(barkodlar, beklenen);
    }

    // Run again, the copy ends what the stop left.
    const SunucuyaKopya::Sonuc devam = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(devam.tamam) << devam.hata.toStdString();
    EXPECT_EQ(devam.tablolar[0].mevcut, 10);
    EXPECT_EQ(sayi(sunucu, "Musteri"), 1);
}

// The window's way: the copy on a thread of its own with connections of its
// own, its progress and its end reported on the caller's thread.
TEST_F(SunucuyaKopyaTest, RunsOnAThreadOfItsOwnAndReportsOnTheCallersThread) {
    const QString yerelDosya = klasor.dosya("yerel.db");
    const QString sunucuDosyasi = klasor.dosya("sunucu.db");
    QThread* acanIs = nullptr;
    QSemaphore baslasin;
    const auto acici = [&](Veritabani& y, Veritabani& s, QString* mesaj) {
        acanIs = QThread::currentThread();
        baslasin.acquire();
        return y.sqliteAc(yerelDosya, mesaj) && s.sqliteAc(sunucuDosyasi, mesaj);
    };
    std::vector<SunucuyaKopya::Ilerleme> adimlar;
    std::optional<SunucuyaKopya::Sonuc> sonuc;
    SunucuyaKopyaGorevi gorev;
    QObject::connect(&gorev, &SunucuyaKopyaGorevi::ilerledi, &gorev,
                     [&](const SunucuyaKopya::Ilerleme& il) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         adimlar.push_back(il);
                     });
    QObject::connect(&gorev, &SunucuyaKopyaGorevi::bitti, &gorev,
                     [&](const SunucuyaKopya::Sonuc& s) { sonuc = s; });

    // Stopped before its first row: nothing reaches the server.
    ASSERT_TRUE(gorev.baslat(acici));
    EXPECT_TRUE(gorev.suruyor());
    EXPECT_FALSE(gorev.baslat(acici));
    gorev.durdur();
    baslasin.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 60000));
    EXPECT_NE(acanIs, qApp->thread());
    EXPECT_FALSE(gorev.suruyor());
    EXPECT_TRUE(sonuc->durduruldu);
    EXPECT_EQ(sayilar(sunucu), (std::map<QString, qint64>{{"Stok", 0},
                                                          {"Desen", 0},
                                                          {"DetaySevk", 0},
                                                          {"MCari", 0},
                                                          {"Sevk", 0},
                                                          {"Musteri", 0},
                                                          {"Uretim", 0}}));

    // Run to its end: the last row of each table is reported.
    sonuc.reset();
    ASSERT_TRUE(gorev.baslat(acici));
    baslasin.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sonuc.has_value(); }, 60000));
    ASSERT_TRUE(sonuc->tamam) << sonuc->hata.toStdString();
    EXPECT_EQ(sonuc->eklenen, 10);
    ASSERT_FALSE(adimlar.empty());
    EXPECT_EQ(adimlar.back().tablo, "Uretim");
    EXPECT_EQ(adimlar.back().yapilan, adimlar.back().toplam);

    // An end that cannot be opened is told as such.
    QString acilmadi;
    QObject::connect(&gorev, &SunucuyaKopyaGorevi::acilamadi, &gorev,
                     [&](const QString& m) { acilmadi = m; });
    ASSERT_TRUE(gorev.baslat([](Veritabani&, Veritabani&, QString* mesaj) {
        *mesaj = "BAGLANAMADI";
        return false;
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !acilmadi.isEmpty(); }, 60000));
    EXPECT_EQ(acilmadi, "BAGLANAMADI");
}

TEST(SunucuyaKopyaKalanSure, ThePaceSoFarGivesTheSecondsLeft) {
    SunucuyaKopya::Ilerleme il;
    il.toplam = 100;
    EXPECT_EQ(il.kalanSn(5000), std::nullopt);
    il.yapilan = 25;
    EXPECT_EQ(il.kalanSn(10000), 30);
    il.yapilan = 99;
    EXPECT_EQ(il.kalanSn(9900), 1);
    il.yapilan = 100;
    EXPECT_EQ(il.kalanSn(20000), 0);
}

// One barcode in two shipments: each shipment's line reaches the server, and
// the end names per table what was copied and what the server already held.
TEST_F(SunucuyaKopyaTest, ALineOfEveryShipmentArrivesThoughItsBarcodeIsThere) {
    yerel.calistir("INSERT INTO DetaySevk (No, SevkNo, Metraj, Barkod) VALUES "
                   "(1, 13, 12.5, 'B0'), (2, 13, 20, 'B1')");
    sunucu.calistir(
        "INSERT INTO DetaySevk (No, SevkNo, Metraj, Barkod) VALUES (1, 12, 12.5, 'B0')");
    const SunucuyaKopya::Sonuc s = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(s.tamam) << s.hata.toStdString();
    QSqlQuery q = sunucu.calistir("SELECT SevkNo, Barkod FROM DetaySevk ORDER BY SevkNo, Barkod");
    std::vector<std::pair<int, QString>> satirlar;
    while (q.next())
        satirlar.emplace_back(q.value(0).toInt(), q.value(1).toString());
    const std::vector<std::pair<int, QString>> beklenen{{12, "B0"}, {13, "B0"}, {13, "B1"}};
    EXPECT_EQ(satirlar, beklenen);

    ASSERT_EQ(s.tablolar.size(), 7u);
    EXPECT_EQ(s.tablolar[2].tablo, "DetaySevk");
    EXPECT_EQ(s.tablolar[2].eklenen, 2);
    EXPECT_EQ(s.tablolar[2].mevcut, 1);
    EXPECT_TRUE(s.ozet().contains("DetaySevk : 2 kayıt kopyalandı, 1 kayıt zaten vardı"))
        << s.ozet().toStdString();
    EXPECT_TRUE(s.ozet().contains("Stok : 2 kayıt kopyalandı, 0 kayıt zaten vardı"));
}

// Every column of every copied table, each with a value of its own, into a
// second file and into PostgreSQL.
class SunucuyaKopyaSutunlar : public ::testing::TestWithParam<Veritabani::Lehce> {};

TEST_P(SunucuyaKopyaSutunlar, EveryColumnBothTablesHaveArrivesWithItsValue) {
    TestProgramKlasoru klasor;
    Veritabani yerel;
    Veritabani sunucu;
    ASSERT_TRUE(yerel.sqliteAc(klasor.dosya("yerel.db")));
    TestVeritabaniAc(sunucu, GetParam(), klasor);
    if (IsSkipped() || HasFatalFailure())
        return;
    int sira = 0;
    for (const QString& t : SunucuyaKopya::tablolar()) {
        QStringList sutunlar;
        QVariantList degerler;
        QSqlQuery bilgi = yerel.calistir("SELECT name, type FROM pragma_table_info(?)", {t});
        while (bilgi.next()) {
            const QString ad = bilgi.value(0).toString();
            const QString tur = bilgi.value(1).toString().toUpper();
            if (ad == "Id")
                continue;
            ++sira;
            sutunlar << ad;
            if (tur.contains("BIT") || tur.contains("BOOL"))
                degerler << 1;
            else if (tur.contains("INT") || tur.contains("NUM"))
                degerler << 1000 + sira;
            else if (tur == "DATE")
                degerler << QString("2023-01-%1").arg(sira % 28 + 1, 2, 10, QChar('0'));
            else if (tur == "TIME")
                degerler << QString("07:%1:00").arg(sira % 60, 2, 10, QChar('0'));
            else
                degerler << QString("%1-%2").arg(ad).arg(sira);
        }
        yerel.calistir(QString("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(t, sutunlar.join(','), QStringList(sutunlar.size(), "?").join(',')),
                       degerler);
    }
    const SunucuyaKopya::Sonuc kopya = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(kopya.tamam) << kopya.hata.toStdString();
    for (const QString& t : SunucuyaKopya::tablolar()) {
        SCOPED_TRACE(t.toStdString());
        QSqlQuery y = yerel.calistir("SELECT * FROM " + t);
        QSqlQuery s = sunucu.calistir("SELECT * FROM " + t);
        ASSERT_TRUE(y.next());
        ASSERT_TRUE(s.next());
        const QSqlRecord yk = y.record();
        for (int i = 0; i < yk.count(); ++i) {
            if (yk.fieldName(i) == "Id")
                continue;
            EXPECT_EQ(s.value(yk.fieldName(i)).toString(), yk.value(i).toString())
                << yk.fieldName(i).toStdString();
        }
        EXPECT_FALSE(s.next());
    }
    EXPECT_EQ(SunucuyaKopya(yerel, sunucu).calistir().eklenen, 0);
}

INSTANTIATE_TEST_SUITE_P(, SunucuyaKopyaSutunlar,
                         ::testing::Values(Veritabani::Lehce::SQLite,
                                           Veritabani::Lehce::PostgreSql),
                         LehceAdi());

TEST(SunucuyaKopyaSqlServer, SecondCopyToARealServerAddsNothing) {
    if (SqlServerOrtami::udlYolu().isEmpty())
        GTEST_SKIP() << SqlServerOrtami::kAtlamaNedeni;
    TestProgramKlasoru klasor;
    Veritabani yerel;
    ASSERT_TRUE(yerel.sqliteAc(klasor.dosya("yerel.db")));
    yereliDoldur(yerel);
    Veritabani sunucu;
    QString hata;
    ASSERT_TRUE(SqlServerOrtami::ac(sunucu, &hata)) << hata.toStdString();
    for (const QString& t : SunucuyaKopya::tablolar())
        sunucu.calistir(QStringLiteral("DELETE FROM ") + t);
    const SunucuyaKopya::Sonuc ilk = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(ilk.tamam) << ilk.hata.toStdString();
    EXPECT_EQ(ilk.eklenen, 10);
    const auto once = sayilar(sunucu);
    const SunucuyaKopya::Sonuc ikinci = SunucuyaKopya(yerel, sunucu).calistir();
    ASSERT_TRUE(ikinci.tamam) << ikinci.hata.toStdString();
    EXPECT_EQ(ikinci.eklenen, 0);
    EXPECT_EQ(sayilar(sunucu), once);
    for (const QString& t : SunucuyaKopya::tablolar())
        sunucu.calistir(QStringLiteral("DELETE FROM ") + t);
}

} // namespace
