#include "db/veritabani.h"
#include "shipment/sevkdeposu.h"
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
