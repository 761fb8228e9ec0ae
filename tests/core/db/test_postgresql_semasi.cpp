#include "core/db/islem.h"
#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "postgresqlortami.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

class PostgreSqlSemasi : public ::testing::Test {
protected:
    void SetUp() override {
        if (PostgreSqlOrtami::klasor().isEmpty())
            GTEST_SKIP() << PostgreSqlOrtami::kAtlamaNedeni;
        QString hata;
        ASSERT_TRUE(PostgreSqlOrtami::ac(vt, &hata)) << hata.toStdString();
    }

    QSet<QString> satirlar(const QString& sql) {
        QSet<QString> s;
        QSqlQuery q = vt.calistir(sql);
        while (q.next())
            s.insert(q.value(0).toString());
        return s;
    }

    // Statements PostgreSQL cannot prepare (DDL) go as they are.
    void ham(const QString& sql) {
        QSqlQuery q(vt.baglanti());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    Veritabani vt;
};

// The scripts an administrator runs give every table, column and index of a
// new SQLite file, and nothing else.
TEST_F(PostgreSqlSemasi, TheScriptsGiveTheColumnsAndIndexesOfTheLocalFile) {
    QSet<QString> sqliteSutunlari;
    const QMap<QString, QStringList> sutunlar = Sema::sutunlar();
    ASSERT_EQ(sutunlar.size(), Sema::tablolar().size() + Sema::ekTablolar().size());
    for (auto it = sutunlar.cbegin(); it != sutunlar.cend(); ++it) {
        for (const QString& s : it.value())
            sqliteSutunlari.insert((it.key() + u'.' + s).toLower());
    }
    EXPECT_EQ(satirlar("SELECT table_name || '.' || column_name FROM information_schema.columns "
                       "WHERE table_schema = current_schema()"),
              sqliteSutunlari);

    QSet<QString> sqliteIndeksleri;
    const QList<Sema::Indeks> indeksler = Sema::indeksler();
    for (const Sema::Indeks& i : indeksler)
        sqliteIndeksleri.insert(
            (i.ad + u' ' + i.tablo + u'(' + i.sutunlar.join(u',') + u')').toLower());
    EXPECT_EQ(satirlar("SELECT ic.relname || ' ' || tc.relname || '(' || "
                       "string_agg(a.attname, ',' ORDER BY k.ord) || ')' "
                       "FROM pg_index x JOIN pg_class ic ON ic.oid = x.indexrelid "
                       "JOIN pg_class tc ON tc.oid = x.indrelid "
                       "JOIN pg_namespace n ON n.oid = tc.relnamespace "
                       "CROSS JOIN LATERAL unnest(x.indkey) WITH ORDINALITY AS k(attnum, ord) "
                       "JOIN pg_attribute a ON a.attrelid = tc.oid AND a.attnum = k.attnum "
                       "WHERE n.nspname = current_schema() AND NOT x.indisunique "
                       "GROUP BY ic.relname, tc.relname"),
              sqliteIndeksleri);
    EXPECT_TRUE(vt.eksikSunucuSutunlari().isEmpty());
}

// The program never adds a table or column itself: it names what is missing.
TEST_F(PostgreSqlSemasi, AMissingTableOrColumnIsNamed) {
    {
        Islem islem(vt); // rolled back: the run's database keeps its tables
        ham("ALTER TABLE Stok DROP COLUMN Kim");
        ham("DROP TABLE Desen");
        EXPECT_EQ(vt.eksikSunucuSutunlari(), (QStringList{"Desen", "Stok.Kim"}));
    }
    EXPECT_TRUE(vt.eksikSunucuSutunlari().isEmpty());

    // A database the scripts were not run on is refused at opening.
    const QString bos = QStringLiteral("kt_bos_") + QUuid::createUuid().toString(QUuid::Id128);
    ham("CREATE DATABASE " + bos);
    Veritabani bosVt;
    QString hata;
    EXPECT_FALSE(bosVt.postgreSqlAc(PostgreSqlOrtami::baglantiSecenekleri(bos), &hata));
    EXPECT_FALSE(bosVt.acikMi());
    EXPECT_TRUE(hata.contains("eksik") && hata.contains("Stok") && hata.contains("schema.sql"))
        << hata.toStdString();
    ham("DROP DATABASE " + bos);
}

} // namespace
