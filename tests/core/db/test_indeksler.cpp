#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "sorguplani.h"
#include "testortam.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// name|table|columns, by name.
const QStringList kIndeksler = {
    "ix_DetaySevk_Barkod|DetaySevk|Barkod",
    "ix_DetaySevk_SevkNo|DetaySevk|SevkNo",
    "ix_MCari_FirmaAd|MCari|FirmaAd",
    "ix_Sevk_SevkNo|Sevk|SevkNo",
    "ix_Sevk_Tarih|Sevk|Tarih",
    "ix_Stok_Barkod|Stok|Barkod",
    "ix_Stok_Data1_TopNo|Stok|Data1,TopNo",
    "ix_Stok_Data2_TopNo|Stok|Data2,TopNo",
    "ix_Stok_Data3_TopNo|Stok|Data3,TopNo",
    "ix_Stok_Data4_TopNo|Stok|Data4,TopNo",
    "ix_Stok_Data5_TopNo|Stok|Data5,TopNo",
    "ix_Stok_Data6_TopNo|Stok|Data6,TopNo",
    "ix_Stok_Tarih_MakNo|Stok|Tarih,MakNo",
    "ix_Stok_TopNo|Stok|TopNo",
    "ix_Uretim_Barkod|Uretim|Barkod",
    "ix_Uretim_Tarih|Uretim|Tarih,Silindi,Saat,MakNo,Musteri,Data1,Metraj,Kg",
};

// Indexes made by a statement (not the one SQLite keeps for UNIQUE), as kIndeksler.
QStringList indeksler(const Veritabani& vt) {
    QStringList s;
    QSqlQuery q = vt.calistir("SELECT name, tbl_name FROM sqlite_master WHERE type='index' AND "
                              "sql IS NOT NULL ORDER BY name");
    while (q.next()) {
        QStringList sutunlar;
        QSqlQuery c =
            vt.calistir("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {q.value(0)});
        while (c.next())
            sutunlar << c.value(0).toString();
        s << q.value(0).toString() + '|' + q.value(1).toString() + '|' + sutunlar.join(',');
    }
    return s;
}

// Everything but the indexes: the table statements and every roll.
QStringList tablolarVeSatirlar(const QSqlDatabase& db) {
    QStringList s;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("SELECT sql FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (q.next())
        s << q.value(0).toString();
    EXPECT_TRUE(q.exec("SELECT Id, TopNo, Barkod, Data1 FROM Stok ORDER BY Id"));
    while (q.next())
        s << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString()}
                 .join(u'|');
    return s;
}

// A file written before the program had indexes: its tables and three rolls.
// Returns its tables and rows.
QStringList indekssizDosyaYaz(const QString& yol) {
    const QString ad = QStringLiteral("indekssiz_dosya");
    QStringList icerik;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", ad);
        db.setDatabaseName(yol);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const Sema::Tablo& t : Sema::tablolar())
            EXPECT_TRUE(q.exec(t.komut)) << t.ad.toStdString();
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Stok (TopNo, Barkod, Data1) VALUES "
                                              "(%1, '47110000000%1', '4711')")
                                   .arg(i)));
        icerik = tablolarVeSatirlar(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(ad);
    return icerik;
}

class IndeksTest : public ::testing::Test {
protected:
    QString dosya() const { return klasor.dosya("KuponTakip.db"); }
    TestProgramKlasoru klasor;
};

TEST_F(IndeksTest, ANewFileGetsTheIndexesWithItsTables) {
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    EXPECT_EQ(indeksler(vt), kIndeksler);
}

TEST_F(IndeksTest, AFileFromBeforeGetsThemAndKeepsItsTablesAndRows) {
    const QStringList once = indekssizDosyaYaz(dosya());
    ASSERT_EQ(once.size(), 9 + 1 + 3); // tables, sqlite_sequence, rolls
    {
        Veritabani vt;
        ASSERT_TRUE(vt.sqliteAc(dosya()));
        EXPECT_EQ(indeksler(vt), kIndeksler);
        // The one table added is the production log; nothing else changes.
        QStringList sonra = tablolarVeSatirlar(vt.baglanti());
        EXPECT_EQ(
            sonra.removeIf([](const QString& s) { return s.startsWith("CREATE TABLE Uretim"); }),
            1);
        EXPECT_EQ(sonra, once);
        vt.calistir("DROP INDEX ix_Stok_Barkod");
    }
    // One gone missing is made again.
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    EXPECT_EQ(indeksler(vt), kIndeksler);
}

TEST_F(IndeksTest, AFileAnotherStationWritesStillOpensAndGetsThemNextTime) {
    indekssizDosyaYaz(dosya());
    const QString ad = QStringLiteral("diger_istasyon");
    {
        QSqlDatabase diger = QSqlDatabase::addDatabase("QSQLITE", ad);
        diger.setDatabaseName(dosya());
        ASSERT_TRUE(diger.open());
        QSqlQuery yazma(diger);
        ASSERT_TRUE(yazma.exec("BEGIN IMMEDIATE"));
        {
            // Waits out the busy timeout, then opens without them.
            Veritabani vt;
            ASSERT_TRUE(vt.sqliteAc(dosya()));
            EXPECT_TRUE(indeksler(vt).isEmpty());
            QSqlQuery q = vt.calistir("SELECT count(*) FROM Stok");
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toInt(), 3);
        }
        ASSERT_TRUE(yazma.exec("ROLLBACK"));
        diger.close();
    }
    QSqlDatabase::removeDatabase(ad);
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    EXPECT_EQ(indeksler(vt), kIndeksler);
}

// The statements that run for every scanned roll, every shipment and every
// ledger page, as their screens issue them (values bound).
TEST_F(IndeksTest, PerScanAndPerShipmentStatementsSearchAnIndex) {
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(dosya()));
    const struct {
        const char* sql;
        QVariantList degerler;
    } durumlar[] = {
        {"select * From Stok where Barkod=? and A1='0'", {"471100000035"}},
        {"select Id,TopNo,Musteri,Data1,Data2,Data3,Metraj,Kg,Saat From Stok where Tarih=? AND "
         "MakNo=? ORDER BY Topno desc",
         {"2024-03-28", "1"}},
        {"select ifnull(Max(SevkNo),1)+1 as say From Sevk", {}},
        {"select ifnull(Max(SevkNo),1) as say From Sevk", {}},
        {"select Metraj from Sevk where SevkNo=?", {7}},
        {"select printf('%.2f',Metraj) As AMetraj,printf('%.2f',Kg) As AKg,Kupon,Data1,Data2,"
         "Barkod,Metraj,Kg From DetaySevk where SevkNo=? order by Data1,Data2",
         {7}},
        {"select Barkod From DetaySevk where SevkNo=?", {7}},
        {"DELETE FROM DetaySevk WHERE Barkod=?", {"471100000035"}},
        {"Select SevkNo from DetaySevk where Barkod=?", {"471100000035"}},
        {"Select Id,FirmaAd,GC,SevkNo,Kupon,BirimFiyat,TopSayi,Kulanici,Aciklama,Tutar,"
         "printf(\"%.2f\",Tutar) AS Tutarx,printf(\"%.2f\",ATutar) as ATutarx,ATutar, Tarih_Saat "
         "From MCari where FirmaAd=?",
         {"Ali Tekstil"}},
        {"Select sum(ifnull(Tutar,0)) as A1,sum(ifnull(Atutar,0)) as A2 From MCari where FirmaAd=?",
         {"Ali Tekstil"}},
    };
    for (const auto& d : durumlar) {
        const QStringList plan = SorguPlani(vt, d.sql, d.degerler);
        EXPECT_TRUE(IndeksleArar(plan)) << d.sql << "\n" << plan.join('\n').toStdString();
    }
    EXPECT_TRUE(TekGirisOkur(vt, "select ifnull(Max(SevkNo),1)+1 as say From Sevk", {}));
}

TEST(SorguPlani, TellsAFullReadFromAnIndexSearch) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    EXPECT_FALSE(IndeksleArar(SorguPlani(vt, "select * From Stok where Islem=?", {"D-12"})));
    EXPECT_FALSE(TekGirisOkur(vt, "select Max(ifnull(TopNo,0)) From Stok", {}));
    EXPECT_TRUE(TekGirisOkur(vt, "select Max(TopNo) From Stok", {}));
}

} // namespace
