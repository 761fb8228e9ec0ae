#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QString kId = QStringLiteral("Id|INTEGER|1||1");
const QString kTarih = QStringLiteral("STRFTIME('%Y-%m-%d','NOW','localtime')");
const QString kSaat = QStringLiteral("STRFTIME('%H:%M:%S','NOW','localtime')");

// name|declared type|not null|default|primary key, in column order.
const QList<QPair<QString, QStringList>> kBeklenen = {
    {"Temp",
     {kId, "Metraj|NUMERIC(8,2)|0||0", "Kg|NUMERIC(8,2)|0||0", "SiraNo|INTEGER|0||0",
      "TopNo|INTEGER|0||0", "Barkod|VARCHAR(15)|0||0", "Desen|NVARCHAR(30)|0||0",
      "Varyant|NVARCHAR(30)|0||0", "Kupon|INTEGER|0||0", "A1|BIT|0||0"}},
    {"Stok",
     {kId, "Metraj|NUMERIC(8,2)|0||0", "TopNo|INTEGER|0||0", "Musteri|NVARCHAR(85)|0||0",
      "Barkod|VARCHAR(30)|0||0", "Islem|NVARCHAR(60)|0||0", "MakNo|INT|0|1|0",
      "Data1|NVARCHAR(30)|0||0", "Data2|NVARCHAR(30)|0||0", "Data3|NVARCHAR(30)|0||0",
      "Data4|NVARCHAR(30)|0||0", "Data5|NVARCHAR(30)|0||0", "Data6|NVARCHAR(30)|0||0",
      "Tarih|DATE|0|" + kTarih + "|0", "Saat|TIME|0|" + kSaat + "|0", "Kim|NVARCHAR(25)|0||0",
      "Kg|NUMERIC(8,2)|0||0", "A1|BIT|0|0|0"}},
    {"ListData", {kId, "Ad|NVARCHAR(10)|0||0", "B1|NVARCHAR(80)|0||0"}},
    {"Yava",
     {kId, "Kod|NVARCHAR(12)|0||0", "Ad|NVARCHAR(25)|0||0", "P0|BOOLEAN|0||0", "P1|BOOLEAN|0||0",
      "P2|BOOLEAN|0||0", "P3|BOOLEAN|0||0", "P4|BOOLEAN|0||0", "P5|BOOLEAN|0|0|0",
      "Active|BOOLEAN|0|1|0", "Tarih|DATE|0|" + kTarih + "|0", "Etiket|NVARCHAR(60)|0||0"}},
    {"Sevk",
     {kId, "Firma|NVARCHAR(90)|0||0", "SevkNo|INTEGER|0||0", "TopSayi|INTEGER|0||0",
      "Kupon|INTEGER|0||0", "Metraj|NUMERIC(8,2)|0||0", "Kg|NUMERIC(8,2)|0||0",
      "Tarih|DATE|0|" + kTarih + "|0", "Saat|TIME|0|" + kSaat + "|0", "Kim|NVARCHAR(25)|0||0"}},
    {"DetaySevk",
     {kId, "No|INTEGER|1||0", "SevkNo|INTEGER|1||0", "Metraj|NUMERIC(8, 2)|0||0",
      "Kg|NUMERIC(8, 2)|0||0", "Kupon|NUMERIC(8, 2)|0||0", "Barkod|NVARCHAR(15)|0||0",
      "Data1|NVARCHAR(30)|0||0", "Data2|NVARCHAR(30)|0||0",
      "Tarih|DATE|0|STRFTIME ('%Y-%m-%d', 'NOW', 'localtime')|0",
      "Saat|TIME|0|STRFTIME ('%H:%M:%S', 'NOW', 'localtime')|0"}},
    {"Musteri",
     {kId, "Ad|NVARCHAR(90)|0||0", "Adres|NVARCHAR(125)|0||0", "Vd|NVARCHAR(30)|0||0",
      "BirimFiyat|NUMERIC(8, 2)|0|0|0", "Tel|NVARCHAR(15)|0||0", "Yet|NVARCHAR(25)|0||0",
      "Active|BIT|0|1|0"}},
    {"MCari",
     {kId, "SevkNo|INTEGER|0||0", "FirmaAd|NVARCHAR(50)|0||0", "Kupon|INTEGER|0||0",
      "TopSayi|INTEGER|0||0", "BirimFiyat|NUMERIC(8,2)|0|0|0", "Tutar|NUMERIC(8,2)|0||0",
      "ATutar|NUMERIC(8,2)|0||0", "GC|BOOLEAN|0|0|0", "Kulanici|NVARCHAR(50)|0||0",
      "Aciklama|NVARCHAR(50)|0||0",
      "Tarih|NVARCHAR(12)|0|STRFTIME('%d.%m.%Y', 'NOW','localtime')|0",
      "Saat|NVARCHAR(12)|0|STRFTIME('%H:%M:%S', 'NOW','localtime')|0",
      "Tarih_saat|NVARCHAR(25)|0|STRFTIME('%d.%m.%Y   %H:%M:%S', 'NOW','localtime')|0"}},
    {"Desen",
     {kId, "MusteriAd|NVARCHAR(90)|0||0", "Kod|NVARCHAR(20)|0||0", "DesenAd|NVARCHAR(30)|0||0",
      "Varyant|NVARCHAR(30)|0||0"}},
    // Added later: the production log.
    {"Uretim",
     {kId, "Barkod|VARCHAR(30)|0||0", "TopNo|INTEGER|0||0", "MakNo|INT|0|1|0",
      "Metraj|NUMERIC(8,2)|0||0", "Kg|NUMERIC(8,2)|0||0", "Musteri|NVARCHAR(85)|0||0",
      "Islem|NVARCHAR(60)|0||0", "Data1|NVARCHAR(30)|0||0", "Data2|NVARCHAR(30)|0||0",
      "Data3|NVARCHAR(30)|0||0", "Data4|NVARCHAR(30)|0||0", "Data5|NVARCHAR(30)|0||0",
      "Data6|NVARCHAR(30)|0||0", "Tarih|DATE|0||0", "Saat|TIME|0||0", "Kim|NVARCHAR(25)|0||0",
      "Elle|BIT|0|0|0", "Silindi|BIT|0|0|0"}},
};

QStringList sutunlar(const Veritabani& vt, const QString& tablo) {
    QStringList s;
    QSqlQuery q = vt.calistir("PRAGMA table_info(" + tablo + ")");
    while (q.next()) {
        s << QStringList{q.value("name").toString(), q.value("type").toString(),
                         q.value("notnull").toString(), q.value("dflt_value").toString(),
                         q.value("pk").toString()}
                 .join(u'|');
    }
    return s;
}

QStringList tablolar(const Veritabani& vt) {
    QStringList s;
    QSqlQuery q = vt.calistir(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
        "ORDER BY rowid");
    while (q.next())
        s << q.value(0).toString();
    return s;
}

QByteArray ozet(const QString& yol) {
    return QCryptographicHash::hash(DosyaIcerigi(yol), QCryptographicHash::Sha256);
}

// An older file with only some of the tables, written without our code.
void eskiDosyaYaz(const QString& yol) {
    const QString ad = QStringLiteral("eski_dosya");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", ad);
        db.setDatabaseName(yol);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE Stok(Id INTEGER PRIMARY KEY, Barkod TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO Stok (Barkod) VALUES ('0001')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(ad);
}

class SemaTest : public ::testing::Test {
protected:
    QString dosya() const { return klasor.dosya("KuponTakip.db"); }
    TestProgramKlasoru klasor;
};

TEST_F(SemaTest, ANewFileGetsTheTablesInOrderWithTheirColumns) {
    Veritabani vt;
    QString hata;
    ASSERT_TRUE(vt.sqliteAc(dosya(), &hata)) << hata.toStdString();
    QStringList adlar;
    for (const auto& [ad, _] : kBeklenen)
        adlar << ad;
    EXPECT_EQ(tablolar(vt), adlar);
    for (const auto& [ad, beklenen] : kBeklenen)
        EXPECT_EQ(sutunlar(vt, ad).join(u'\n').toStdString(), beklenen.join(u'\n').toStdString())
            << ad.toStdString();
}

TEST_F(SemaTest, AnExistingFileKeepsItsTablesAndRowsEvenWithTablesMissing) {
    eskiDosyaYaz(dosya());
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(dosya()));
        // Only the added log table comes in.
        EXPECT_EQ(tablolar(vt), (QStringList{"Stok", "Uretim"}));
        EXPECT_EQ(sutunlar(vt, "Stok"), (QStringList{"Id|INTEGER|0||1", "Barkod|TEXT|0||0"}));
        QSqlQuery q = vt.calistir("SELECT Barkod FROM Stok");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "0001");
        // It gets only the indexes its columns allow.
        QSqlQuery i = vt.calistir("SELECT group_concat(name) FROM sqlite_master WHERE "
                                  "type='index'");
        ASSERT_TRUE(i.next());
        EXPECT_EQ(i.value(0).toString(), "ix_Stok_Barkod,ix_Uretim_Barkod,ix_Uretim_Tarih");
    }
    // With its indexes made, it stays byte for byte the same when opened again.
    const QByteArray once = ozet(dosya());
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(dosya()));
    }
    EXPECT_EQ(ozet(dosya()), once);

    // A full file opened again stays byte for byte the same too.
    const QString ikinci = klasor.dosya("ikinci.db");
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(ikinci));
    }
    const QByteArray ilkAcilis = ozet(ikinci);
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(ikinci));
    }
    EXPECT_EQ(ozet(ikinci), ilkAcilis);
}

TEST_F(SemaTest, TheUsersTableStatementAddsYavaToAnOlderFileOnly) {
    eskiDosyaYaz(dosya());
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    vt.calistir(Sema::yavaTablosu());
    vt.calistir(Sema::yavaTablosu()); // a second run finds it there
    EXPECT_EQ(tablolar(vt), (QStringList{"Stok", "Uretim", "Yava"}));
    EXPECT_EQ(sutunlar(vt, "Yava").join(u'\n').toStdString(),
              kBeklenen.at(3).second.join(u'\n').toStdString());
}

TEST_F(SemaTest, AnEmptyFileIsTakenAsNewAndGetsTheTables) {
    DosyaYazTest(dosya(), {});
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    EXPECT_EQ(tablolar(vt).size(), 10);
}

TEST_F(SemaTest, TwoUsersWithTheSamePasswordAreRefused) {
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    vt.calistir("INSERT INTO Yava (Kod, Ad) VALUES (?, ?)", {"1234", "Ali"});
    try {
        vt.calistir("INSERT INTO Yava (Kod, Ad) VALUES (?, ?)", {"1234", "Veli"});
        FAIL() << "duplicate Kod stored";
    } catch (const VeritabaniHatasi& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("UNIQUE")) << e.what();
    }
}

TEST_F(SemaTest, KeepsTheRollbackJournalAndWaitsForOtherStations) {
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    QSqlQuery j = vt.calistir("PRAGMA journal_mode");
    ASSERT_TRUE(j.next());
    EXPECT_EQ(j.value(0).toString(), "delete");
    QSqlQuery b = vt.calistir("PRAGMA busy_timeout");
    ASSERT_TRUE(b.next());
    EXPECT_GE(b.value(0).toInt(), 1000);
    EXPECT_FALSE(QFile::exists(dosya() + "-wal"));
}

TEST_F(SemaTest, AFileThatCannotBeMadeIsReportedAndLeavesTheConnectionClosed) {
    Veritabani vt;
    QString hata;
    EXPECT_FALSE(vt.sqliteAc(klasor.dosya("yok/klasor/KuponTakip.db"), &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(vt.acikMi());
    EXPECT_FALSE(QFileInfo::exists(klasor.dosya("yok")));
}

} // namespace
