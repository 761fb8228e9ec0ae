#include "core/db/veritabani.h"
#include "core/station/topnumaralayici.h"
#include "sorguplani.h"
#include "testortam.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Alanlar = std::array<QString, 6>;

// The roll number query as first written: Max over ifnull reads every row.
QString tamTaramaSorgusu(const BarkodAyari& ayar) {
    QString sql = QStringLiteral(" SELECT ifnull(Max(ifnull(TopNo,0))+1,'1') AS SayT FROM Stok");
    if (const std::optional<int> alan = ayar.kullanilanAlan())
        sql += QStringLiteral(" where Data%1=?").arg(*alan);
    return sql;
}

QString sayT(const Veritabani& vt, const QString& sql, const QVariantList& degerler) {
    QSqlQuery q = vt.calistir(sql, degerler);
    return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
}

class TopNumarasiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db"))); }
    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_F(TopNumarasiTest, EveryFormReadsOneIndexEntry) {
    const Alanlar alanlar{"4711", "12", "Koyu", "5", "6", "7"};
    std::vector<BarkodAyari> ayarlar{{true, std::nullopt, 1}, {false, std::nullopt, 1}};
    for (int alan = 1; alan <= 6; ++alan)
        ayarlar.push_back({false, alan, 1});
    for (const BarkodAyari& ayar : ayarlar) {
        for (const bool kilitli : {false, true}) {
            const TopNumaralayici::Sorgu s = TopNumaralayici::sorgu(ayar, alanlar, kilitli);
            const QStringList plan = SorguPlani(vt, s.deyim.sqlite, s.degerler);
            const std::string ne = s.deyim.sqlite.toStdString();
            EXPECT_TRUE(IndeksleArar(plan)) << ne << "\n" << plan.join('\n').toStdString();
            EXPECT_TRUE(TekGirisOkur(vt, s.deyim.sqlite, s.degerler)) << ne;
        }
    }
}

TEST_F(TopNumarasiTest, GivesTheNumberOfTheFullReadOnAwkwardRows) {
    const BarkodAyari tekil{true, std::nullopt, 1}, bagli1{false, 1, 1};
    const Alanlar a4711{"4711", "", "", "", "", ""};
    const Alanlar a12{"12", "", "", "", "", ""};
    const Alanlar a99{"99", "", "", "", "", ""};
    const struct {
        const char* satirlar; // rows added before this case: "TopNo/Data1;..."
        BarkodAyari ayar;
        Alanlar alanlar;
        const char* beklenen;
    } durumlar[] = {
        {"", tekil, a4711, "1"},
        {"", bagli1, a4711, "1"},
        {"NULL/'4711';NULL/'12'", tekil, a4711, "1"},
        {"", bagli1, a4711, "1"},
        {"3/'4711';NULL/'4711';35/'12'", tekil, a4711, "36"},
        {"", bagli1, a4711, "4"},
        {"", bagli1, a12, "36"},
        {"", bagli1, a99, "1"},
    };
    for (const auto& d : durumlar) {
        for (const QString& satir : QString(d.satirlar).split(';', Qt::SkipEmptyParts)) {
            const QStringList p = satir.split('/');
            vt.calistir("INSERT INTO Stok (TopNo, Data1) VALUES (" + p[0] + "," + p[1] + ")");
        }
        const TopNumaralayici::Sorgu s = TopNumaralayici::sorgu(d.ayar, d.alanlar);
        const std::string ne = d.alanlar[0].toStdString() + (d.ayar.tekil ? " unique" : " bound");
        EXPECT_EQ(sayT(vt, s.deyim.sqlite, s.degerler), d.beklenen) << ne;
        EXPECT_EQ(sayT(vt, tamTaramaSorgusu(d.ayar), s.degerler), d.beklenen) << ne;
    }
}

} // namespace
