#include "core/db/veritabani.h"
#include "core/shipment/sevkdeposu.h"
#include "sqlserverortami.h"
#include "testortam.h"

#include <gtest/gtest.h>

namespace {

TEST(SevkDeposu, NextShipmentNumberFollowsTheHighestStored) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    const SevkDeposu depo(vt);
    // ifnull(Max,1)+1: 2 before any shipment, never below the counter.
    EXPECT_EQ(depo.siradakiSevkNo(0), 2);
    EXPECT_EQ(depo.siradakiSevkNo(5), 5);
    vt.calistir("Insert into Sevk(SevkNo) Values(41)");
    vt.calistir("Insert into Sevk(SevkNo) Values(7)");
    EXPECT_EQ(depo.siradakiSevkNo(0), 42);
    vt.kapat();
    EXPECT_THROW(depo.siradakiSevkNo(0), VeritabaniHatasi);
}

} // namespace

namespace {

TEST(SevkDeposu, StockIsLookedUpAndDeletedThroughTheBarcodeIndex) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    const std::pair<const char*, QVariantList> sorgular[] = {
        {"EXPLAIN QUERY PLAN select * From Stok where Barkod=? and A1=?", {"1", "0"}},
        {"EXPLAIN QUERY PLAN DELETE FROM Stok WHERE Barkod=?", {"1"}}};
    for (const auto& [sorgu, degerler] : sorgular) {
        QSqlQuery q = vt.calistir(sorgu, degerler);
        QString plan;
        while (q.next())
            plan += q.value(3).toString();
        EXPECT_TRUE(plan.contains("ix_Stok_Barkod")) << plan.toStdString();
    }
}

} // namespace

namespace {

// Detail rows under the number the screen opens with: on SQL Server a save
// that died left them and they go; SQLite's save clears them itself.
void AcilisNumarasi(Veritabani& vt, bool artiklarGider) {
    const SevkDeposu depo(vt);
    vt.calistir("delete from Sevk");
    vt.calistir("delete from DetaySevk");
    vt.calistir("Insert into Sevk(SevkNo) Values(41)");
    vt.calistir("Insert into DetaySevk(No,SevkNo,Barkod) Values(1,42,'artik')");
    vt.calistir("Insert into DetaySevk(No,SevkNo,Barkod) Values(1,41,'kayitli')");
    auto sayi = [&vt] {
        QSqlQuery q = vt.calistir("select count(*) from DetaySevk");
        return q.next() ? q.value(0).toInt() : -1;
    };

    // The counter already names the number: nothing is looked at.
    EXPECT_EQ(depo.acilisSevkNo(42), 42);
    EXPECT_EQ(sayi(), 2);
    EXPECT_EQ(depo.acilisSevkNo(50), 50);
    EXPECT_EQ(sayi(), 2);
    EXPECT_EQ(depo.acilisSevkNo(5), 42);
    EXPECT_EQ(sayi(), artiklarGider ? 1 : 2);
    QSqlQuery q = vt.calistir("select Barkod from DetaySevk where SevkNo=41");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), "kayitli");
}

TEST(SevkDeposu, OpeningNumberKeepsSQLiteDetails) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
    AcilisNumarasi(vt, false);
}

TEST(SevkDeposu, OpeningNumberDropsPostgreSqlLeftovers) {
    TestProgramKlasoru klasor;
    Veritabani vt;
    TestVeritabaniAc(vt, Veritabani::Lehce::PostgreSql, klasor);
    if (IsSkipped() || HasFatalFailure())
        return;
    AcilisNumarasi(vt, true);
}

TEST(SevkDeposu, OpeningNumberDropsSqlServerLeftovers) {
    if (SqlServerOrtami::udlYolu().isEmpty())
        GTEST_SKIP() << SqlServerOrtami::kAtlamaNedeni;
    Veritabani vt;
    QString hata;
    ASSERT_TRUE(SqlServerOrtami::ac(vt, &hata)) << hata.toStdString();
    AcilisNumarasi(vt, true);
}

} // namespace
