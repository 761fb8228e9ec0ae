#include "core/admin/kullanicideposu.h"
#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "kaynakklasoru.h"
#include "kaynaksql.h"
#include "sqldenetimi.h"
#include "sqlserverortami.h"
#include "sqlsozcuk.h"
#include "tablotanimlari.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

// The server database script (tools/sqlserver) against the program: every
// table and column a statement of the program names, and every table and
// column of the local SQLite file, must be in the script.

namespace {

QString oku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(yol.toStdString() + " cannot be read");
    return QString::fromUtf8(f.readAll());
}

const TabloTanimlari& betik() {
    static const TabloTanimlari t =
        TabloTanimlari::coz(oku(SqlServerOrtami::betikYolu(QStringLiteral("schema.sql"))));
    return t;
}

TabloTanimlari yerelDosya() {
    QStringList komutlar;
    for (const Sema::Tablo& t : Sema::tablolar() + Sema::ekTablolar())
        komutlar << t.komut;
    return TabloTanimlari::coz(komutlar.join(QStringLiteral(";\n")));
}

std::string liste(const QStringList& l) {
    return l.join(u'\n').toStdString();
}

const char kOrnekSema[] =
    "CREATE TABLE dbo.Stok (Id INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Stok PRIMARY KEY,\n"
    "  Barkod NVARCHAR(30) NULL, TopNo INT NULL, Data1 NVARCHAR(30), Data2 NVARCHAR(30));\n"
    "CREATE TABLE [dbo].[Yava] ([Id] INT, [Kod] VARBINARY(20) UNIQUE, [Ad] NVARCHAR(25), P0 BIT)";

TEST(SqlDenetimi, ReportsTablesAndColumnsTheSchemaLacks) {
    const TabloTanimlari sema = TabloTanimlari::coz(QString::fromLatin1(kOrnekSema));
    const SqlDenetimi d(sema);
    const struct {
        const char* sql;
        QStringList cevre;
        const char* sorun; // all problems, joined by "; "
    } durumlar[] = {
        {" SELECT isnull(Max(isnull(TopNo,0))+1,'1') AS SayT FROM dbo.Stok WITH (UPDLOCK, "
         "HOLDLOCK) where Data%1=? ORDER BY SayT",
         {},
         ""},
        {"Select * from Yava where Kod=HASHBYTES('SHA1',CAST(? AS VARCHAR(100))) AND Ad<>?",
         {},
         ""},
        {"select ifnull(TopNo,0) Vn, Barkod B from Stok s where s.Data2=? -- A1 is not read",
         {},
         ""},
        {"SELECT s.Barkod, y.Ad FROM Stok s JOIN Yava AS y ON s.Id = y.Id", {}, ""},
        {" AND Ad<>?", {"Yava"}, ""},
        {"SELECT COUNT(*) FROM %1 WHERE Barkod=?", {}, ""},
        {"Insert into Stok(Barkod,TopNo,A1) Values(?,?,?)", {}, "no column A1 in Stok"},
        {" UPDATE dbo.Yava SET Kod=? , P9=? WHERE [Ad]=?", {}, "no column P9 in Yava"},
        {"SELECT y.Barkod FROM Stok s, Yava y", {}, "no column Barkod in Yava"},
        {"delete dbo.Desen WHERE Id=?", {}, "no table Desen; no column Id in Desen"},
        {" where Data7=?", {"Stok"}, "no column Data7 in Stok"},
        {" where TopNo=?", {}, "no table to hold column TopNo"},
    };
    for (const auto& c : durumlar) {
        EXPECT_EQ(d.denetle(QString::fromLatin1(c.sql), c.cevre).join(u"; ").toStdString(), c.sorun)
            << c.sql;
    }
}

const char kOrnekKaynak[] = R"kaynak(#include "db/veritabani.h" // "SELECT Yok FROM Stok"
namespace {
const QString kOzet = QStringLiteral("HASHBYTES('SHA1',CAST(? AS VARCHAR(100)))");
}
/* QStringLiteral("SELECT Yok FROM Stok") */
void f(int n) {
    vt.calistir(QStringLiteral("select Barkod From Stok where Barkod=?"),
                QStringLiteral(" SELECT Barkod FROM dbo.Stok WHERE Barkod=?"), {u"Data9"_s});
    const QString kosul = QStringLiteral(" where Data%1=?").arg(n) + QStringLiteral(" AND Renk=?");
}
void g() {
    log(QStringLiteral("Tabloda \"eksik\" sütun"));
    vt.calistir(QStringLiteral(" UPDATE Yava SET Kod=") + kOzet +
                QStringLiteral(" , P0=? WHERE Ad=?"));
    vt.calistir("Insert into Yava(Ad,"
                "P0) Values(?,?)");
    vt.calistir(QStringLiteral(" UPDATE Yava") + kSet, QStringLiteral(" UPDATE dbo.Yava") + kSet);
}
void h() { s = QStringLiteral(" where Renk2=?"); }
)kaynak";

TEST(KaynakSql, FindsTheStatementsOfASourceWithTheirPieces) {
    const QList<KaynakSql::Komut> komutlar = KaynakSql::tara(QString::fromUtf8(kOrnekKaynak));
    QStringList bulunan;
    for (const KaynakSql::Komut& k : komutlar)
        bulunan << QStringLiteral("%1 %2 %3").arg(k.satir).arg(k.birim).arg(k.sql);
    EXPECT_EQ(liste(bulunan),
              "7 1 select Barkod From Stok where Barkod=?  SELECT Barkod FROM dbo.Stok WHERE "
              "Barkod=?\n"
              "9 1  where Data%1=? ?  AND Renk=?\n"
              "13 2  UPDATE Yava SET Kod= ?  , P0=? WHERE Ad=?\n"
              "15 2 Insert into Yava(Ad,P0) Values(?,?)\n"
              "17 2  UPDATE Yava  UPDATE dbo.Yava\n"
              "19 3  where Renk2=?");
}

TEST(SqlDenetimi, APieceWithoutATableIsCheckedAgainstItsFunctionOrElseItsFile) {
    const TabloTanimlari sema = TabloTanimlari::coz(QString::fromLatin1(kOrnekSema));
    int komutSayisi = 0;
    const QStringList sorunlar = SqlDenetimi(sema).kaynagiDenetle(
        QStringLiteral("ornek.cpp"), QString::fromUtf8(kOrnekKaynak), &komutSayisi);
    EXPECT_EQ(komutSayisi, 6);
    EXPECT_EQ(liste(sorunlar),
              "ornek.cpp:9: no column Renk in Stok --  where Data%1=? ?  AND Renk=?\n"
              "ornek.cpp:19: no column Renk2 in Stok/Yava --  where Renk2=?");
}

TEST(SqlServerBetigi, EveryTableAndColumnTheProgramNamesIsInTheScript) {
    const SqlDenetimi denetim(betik());
    QStringList sorunlar;
    QSet<QString> tablolar;
    const QDir kok(QStringLiteral(KT_KAYNAK_KLASORU "/src"));
    QDirIterator it(kok.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString kaynak = oku(yol);
        sorunlar << denetim.kaynagiDenetle(kok.relativeFilePath(yol), kaynak);
        for (const KaynakSql::Komut& k : KaynakSql::tara(kaynak)) {
            for (const QString& t : SqlDenetimi::tablolar(k.sql))
                tablolar << t.toLower();
        }
    }
    EXPECT_TRUE(sorunlar.isEmpty()) << liste(sorunlar);
    // The scan reaches the statements of the stores, not just some text.
    for (const char* t : {"stok", "yava", "musteri", "desen", "listdata"})
        EXPECT_TRUE(tablolar.contains(QLatin1String(t))) << t;
}

TEST(SqlServerBetigi, HoldsTheLocalFilesTablesColumnsAndDefaultsPlusTheServersOwnColumns) {
    const TabloTanimlari yerel = yerelDosya();
    ASSERT_EQ(yerel.tablolar().size(), 10);
    EXPECT_EQ(betik().tablolar().size(), yerel.tablolar().size());
    for (const TabloTanimlari::Tablo& t : yerel.tablolar()) {
        const TabloTanimlari::Tablo* s = betik().tablo(t.ad);
        ASSERT_TRUE(s) << t.ad.toStdString();
        for (const TabloTanimlari::Sutun& c : t.sutunlar) {
            const std::string ad = (t.ad + u'.' + c.ad).toStdString();
            const TabloTanimlari::Sutun* sc = s->sutun(c.ad);
            if (!sc) {
                ADD_FAILURE() << "no column " << ad;
                continue;
            }
            EXPECT_EQ(sc->varsayilanVar, c.varsayilanVar) << ad;
            EXPECT_EQ(sc->kimlik, c.kimlik) << ad;
        }
    }
    QStringList yalnizSunucuda;
    for (const TabloTanimlari::Tablo& s : betik().tablolar()) {
        const TabloTanimlari::Tablo* t = yerel.tablo(s.ad);
        for (const TabloTanimlari::Sutun& c : s.sutunlar) {
            if (t && !t->sutun(c.ad))
                yalnizSunucuda << s.ad + u'.' + c.ad;
        }
    }
    EXPECT_EQ(yalnizSunucuda, QStringList({"Musteri.Vn", "Musteri.Mail"}));
}

TEST(SqlServerBetigi, KodHoldsTheTwentyByteHashTheServerComputes) {
    const TabloTanimlari::Tablo* yava = betik().tablo(QStringLiteral("Yava"));
    ASSERT_TRUE(yava);
    const TabloTanimlari::Sutun* kod = yava->sutun(QStringLiteral("Kod"));
    ASSERT_TRUE(kod);
    // A text column would turn the bytes into characters, and compare them
    // under the database's collation, not byte for byte.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(VAR)?BINARY\\((\\d+)\\)$")).match(kod->tur);
    ASSERT_TRUE(m.hasMatch()) << kod->tur.toStdString();
    EXPECT_GE(m.captured(2).toInt(), 20);
}

TEST(SqlServerBetigi, IndexesAreOnColumnsOfTheScript) {
    const TabloTanimlari indeksler =
        TabloTanimlari::coz(oku(SqlServerOrtami::betikYolu(QStringLiteral("indexes.sql"))));
    ASSERT_FALSE(indeksler.indeksler().isEmpty());
    for (const TabloTanimlari::Indeks& x : indeksler.indeksler()) {
        const TabloTanimlari::Tablo* t = betik().tablo(x.tablo);
        ASSERT_TRUE(t) << x.ad.toStdString();
        ASSERT_FALSE(x.sutunlar.isEmpty()) << x.ad.toStdString();
        for (const QString& s : x.sutunlar)
            EXPECT_TRUE(t->sutun(s)) << x.ad.toStdString() << ": " << s.toStdString();
    }
}

// The object a batch creates: a table, or an index; empty when it creates none.
QString olusturulan(const QList<SqlSozcuk>& s, qsizetype* yer) {
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (!s[i].ad("CREATE"))
            continue;
        qsizetype j = i + 1;
        while (j < s.size() && !s[j].ad("TABLE") && !s[j].ad("INDEX"))
            ++j;
        // "dbo.Stok" and "IX_Stok_Barkod" alike: the last name before "(" or ON.
        QString ad;
        for (++j; j < s.size() && !s[j].isaret('(') && !s[j].ad("ON"); ++j) {
            if (s[j].ad())
                ad = s[j].metin;
        }
        *yer = i;
        return ad;
    }
    return {};
}

TEST(SqlServerBetigi, EachBatchCreatesOneObjectOnlyWhenItsGuardFindsItMissing) {
    for (const char* dosya : {"schema.sql", "indexes.sql"}) {
        const QStringList parcalar = SqlServerOrtami::betikParcalari(
            oku(SqlServerOrtami::betikYolu(QString::fromLatin1(dosya))));
        ASSERT_FALSE(parcalar.isEmpty()) << dosya;
        for (const QString& p : parcalar) {
            const QList<SqlSozcuk> s = SqlSozcukle(p);
            qsizetype yer = 0;
            const QString ad = olusturulan(s, &yer);
            ASSERT_FALSE(ad.isEmpty()) << dosya << ": a batch without CREATE:\n" << p.toStdString();
            EXPECT_TRUE(s.first().ad("IF")) << dosya << ": " << ad.toStdString();
            bool adiniSoruyor = false;
            for (qsizetype i = 0; i < yer; ++i) {
                const QString m = QString(s[i].metin).remove(QStringLiteral("dbo."));
                adiniSoruyor = adiniSoruyor || (s[i].tur == SqlSozcuk::Tur::Metin &&
                                                m.compare(ad, Qt::CaseInsensitive) == 0);
            }
            EXPECT_TRUE(adiniSoruyor)
                << dosya << ": the guard of " << ad.toStdString() << " asks for another object";
            qsizetype ikinci = 0;
            EXPECT_TRUE(olusturulan(s.mid(yer + 1), &ikinci).isEmpty())
                << dosya << ": more than one CREATE after the guard of " << ad.toStdString();
        }
    }
}

// On a server named by KUPONTAKIP_MSSQL_UDL the scripts have built the run's
// database (twice, see SqlServerOrtami); here it is compared with the text.
TEST(SqlServerBetigiSunucuda, BuildsTheScriptsColumnsAndKeepsPasswordHashes) {
    if (SqlServerOrtami::udlYolu().isEmpty())
        GTEST_SKIP() << SqlServerOrtami::kAtlamaNedeni;
    Veritabani vt;
    QString hata;
    ASSERT_TRUE(SqlServerOrtami::ac(vt, &hata)) << hata.toStdString();

    QSqlQuery q =
        vt.calistir(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS "
                                   "WHERE TABLE_SCHEMA = 'dbo'"));
    QStringList sunucuda;
    while (q.next())
        sunucuda << q.value(0).toString() + u'.' + q.value(1).toString();
    QStringList betikte;
    for (const TabloTanimlari::Tablo& t : betik().tablolar()) {
        for (const TabloTanimlari::Sutun& c : t.sutunlar)
            betikte << t.ad + u'.' + c.ad;
    }
    sunucuda.sort();
    betikte.sort();
    EXPECT_EQ(sunucuda, betikte);

    KullaniciDeposu depo(vt);
    Yetkiler hepsi;
    hepsi.fill(true);
    EXPECT_EQ(depo.kaydet(QStringLiteral("ahmet"), QStringLiteral("4711"), hepsi),
              KullaniciDeposu::KayitSonucu::Eklendi);
    const std::optional<Kullanici> k = depo.sifreyleBul(QStringLiteral("4711"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ad, QStringLiteral("ahmet"));
    EXPECT_FALSE(depo.sifreyleBul(QStringLiteral("4712")));
    EXPECT_EQ(depo.kaydet(QStringLiteral("mehmet"), QStringLiteral("4711"), hepsi),
              KullaniciDeposu::KayitSonucu::SifreKullanimda);
}

} // namespace
