// The office screens' statements, as the stores send them, find their rows
// through an index: none reads a whole shipment, line, ledger or stock table,
// which at five years of a plant holds millions of rows.
#include "core/customers/carideposu.h"
#include "core/db/veritabani.h"
#include "core/reports/sevkrapordeposu.h"
#include "sorgukaydi.h"
#include "sorguplani.h"
#include "testortam.h"

#include <QDate>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QStringList kBuyukTablolar{"Sevk", "DetaySevk", "MCari", "Stok"};

// The plan lines that read a large table from end to end. A scan in stored
// order without a sort stops at the statement's LIMIT: "TÜM LİSTE" reads
// its 1000 newest rows so.
QStringList tamOkumalar(const QString& sql, const QStringList& plan) {
    const bool sinirli = sql.contains(QStringLiteral("LIMIT"), Qt::CaseInsensitive) &&
                         !plan.join(u'\n').contains(QStringLiteral("TEMP B-TREE"));
    QStringList tam;
    static const QRegularExpression tarama(QStringLiteral("^SCAN (\\w+)( USING .*)?$"));
    for (const QString& satir : plan) {
        const QRegularExpressionMatch m = tarama.match(satir);
        if (!m.hasMatch() || !kBuyukTablolar.contains(m.captured(1)))
            continue;
        if (!(sinirli && m.captured(2).isEmpty()))
            tam << satir;
    }
    return tam;
}

class OfisPlanlariTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        const QString bugun = QDate::currentDate().toString("yyyy-MM-dd");
        vt.calistir("insert into Musteri(Ad) values ('Bora')");
        for (int no = 1; no <= 3; ++no) {
            vt.calistir("insert into Sevk(Firma,SevkNo,TopSayi,Tarih) values ('Bora',?,2,?)",
                        {no, bugun});
            vt.calistir("insert into DetaySevk(No,SevkNo,Barkod) values (1,?,?),(2,?,?)",
                        {no, QString::number(no * 10), no, QString::number(no * 10 + 1)});
            vt.calistir("insert into MCari(SevkNo,FirmaAd,Tutar) values (?,'Bora',10)", {no});
        }
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_F(OfisPlanlariTest, NoStatementReadsAWholeLargeTable) {
    SevkRaporDeposu sevk(vt);
    CariDeposu cari(vt);
    const QDate bugun = QDate::currentDate();
    const struct {
        const char* ne;
        std::function<void()> is;
    } ekranlar[] = {
        {"shipments of today", [&] { sevk.gunun(bugun); }},
        {"shipments of a month", [&] { sevk.aralik(bugun.addDays(-30), bugun); }},
        {"TÜM LİSTE", [&] { sevk.sonlar(); }},
        {"the next older 1000", [&] { sevk.dahaEskiler(3); }},
        {"detail report",
         [&] {
             sevk.musteriler();
             sevk.detaylar("2", false);
         }},
        {"ledger of one customer",
         [&] {
             cari.toplam("Bora");
             cari.liste("Bora", CariBakiyesi::Yukleme::Secim);
         }},
        {"Sil of a shipment", [&] { sevk.sevkSil("2"); }},
    };
    for (const auto& e : ekranlar) {
        QStringList sorgular;
        {
            SorguKaydi kayit(vt);
            e.is();
            sorgular = kayit.sorgular();
        }
        ASSERT_FALSE(sorgular.isEmpty()) << e.ne;
        for (const QString& sql : std::as_const(sorgular)) {
            if (!sql.contains(QRegularExpression("^\\s*(select|delete|update)",
                                                 QRegularExpression::CaseInsensitiveOption)))
                continue;
            const QVariantList bos(sql.count(u'?'));
            const QStringList plan = SorguPlani(vt, sql, bos);
            EXPECT_FALSE(plan.isEmpty()) << e.ne << ": " << sql.toStdString();
            EXPECT_TRUE(tamOkumalar(sql, plan).isEmpty())
                << e.ne << ": " << sql.toStdString() << "\n"
                << plan.join('\n').toStdString();
        }
    }
}

TEST_F(OfisPlanlariTest, AScanWithoutLimitOrWithASortCounts) {
    const struct {
        const char* sql;
        QStringList plan;
        bool tam;
    } durumlar[] = {
        {"select * from Sevk order by Id desc LIMIT 1000", {"SCAN Sevk"}, false},
        {"select * from Sevk order by Firma LIMIT 1000",
         {"SCAN Sevk", "USE TEMP B-TREE FOR ORDER BY"},
         true},
        {"select * from Sevk", {"SCAN Sevk"}, true},
        {"select * from Sevk LIMIT 5", {"SCAN Sevk USING COVERING INDEX ix_Sevk_Tarih"}, true},
        {"select * from Musteri", {"SCAN Musteri"}, false},
        {"select * from Sevk where Tarih=?",
         {"SEARCH Sevk USING INDEX ix_Sevk_Tarih (Tarih=?)"},
         false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(!tamOkumalar(d.sql, d.plan).isEmpty(), d.tam) << d.sql;
}

} // namespace
