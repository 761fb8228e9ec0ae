#include "sqldenetimi.h"

#include "kaynaksql.h"
#include "sqlsozcuk.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

using Sozcukler = QList<SqlSozcuk>;

bool anahtarKelime(const QString& s) {
    static const QSet<QString> kelimeler{
        "SELECT",    "INSERT",  "UPDATE",  "DELETE",   "FROM",     "WHERE",    "AND",
        "OR",        "NOT",     "NULL",    "IS",       "IN",       "LIKE",     "BETWEEN",
        "EXISTS",    "AS",      "ON",      "BY",       "ORDER",    "GROUP",    "HAVING",
        "ASC",       "DESC",    "TOP",     "PERCENT",  "DISTINCT", "ALL",      "UNION",
        "INTO",      "VALUES",  "SET",     "JOIN",     "INNER",    "LEFT",     "RIGHT",
        "FULL",      "OUTER",   "CROSS",   "APPLY",    "CASE",     "WHEN",     "THEN",
        "ELSE",      "END",     "WITH",    "NOLOCK",   "UPDLOCK",  "HOLDLOCK", "ROWLOCK",
        "READPAST",  "XLOCK",   "TABLOCK", "TABLOCKX", "LIMIT",    "OFFSET",   "COLLATE",
        "ESCAPE",    "DEFAULT", "OUTPUT",  "INSERTED", "DELETED",  "TRUE",     "FALSE",
        "INT",       "INTEGER", "BIGINT",  "SMALLINT", "TINYINT",  "BIT",      "DECIMAL",
        "NUMERIC",   "FLOAT",   "REAL",    "MONEY",    "CHAR",     "NCHAR",    "VARCHAR",
        "NVARCHAR",  "TEXT",    "NTEXT",   "DATE",     "TIME",     "DATETIME", "DATETIME2",
        "VARBINARY", "BINARY",  "MAX",     "YEAR",     "MONTH",    "DAY",      "HOUR",
        "MINUTE",    "SECOND"};
    return kelimeler.contains(s.toUpper());
}

bool tabloKelimesi(const SqlSozcuk& s) {
    return s.ad("FROM") || s.ad("JOIN") || s.ad("INTO") || s.ad("UPDATE") || s.ad("DELETE") ||
           s.ad("INSERT");
}

bool sadeAd(const Sozcukler& s, qsizetype i) {
    return i >= 0 && i < s.size() && s[i].ad() && !anahtarKelime(s[i].metin);
}

// What one text names: its tables with their aliases, and the column names
// with the qualifier written before them.
struct Adlar {
    QStringList tablolar;
    QHash<QString, QString> takmaAdlar; // alias (lower case) -> table
    QSet<QString> sutunTakmaAdlari;     // lower case
    QList<QPair<QString, QString>> sutunlar;

    explicit Adlar(const QString& sql) : s_(SqlSozcukle(sql)), tablo_(s_.size(), false) {
        for (qsizetype i = 0; i < s_.size(); ++i) {
            if (tabloKelimesi(s_[i]))
                tablolariOku(i);
        }
        for (qsizetype i = 0; i < s_.size(); ++i)
            sutunOku(i);
        sutunlar.removeIf([this](const QPair<QString, QString>& s) {
            return s.first.isEmpty() && sutunTakmaAdlari.contains(s.second.toLower());
        });
    }

private:
    // After DELETE or INSERT comes FROM or INTO, or the table itself.
    void tablolariOku(qsizetype i) {
        if ((s_[i].ad("DELETE") || s_[i].ad("INSERT")) && i + 1 < s_.size() &&
            (s_[i + 1].ad("FROM") || s_[i + 1].ad("INTO")))
            return;
        qsizetype j = i + 1;
        while (tabloOku(j) && s_[i].ad("FROM") && j < s_.size() && s_[j].isaret(','))
            ++j;
    }

    // "dbo.Stok s", "Stok AS s" or "Stok"; j ends past it.
    bool tabloOku(qsizetype& j) {
        if (sadeAd(s_, j) && j + 2 < s_.size() && s_[j + 1].isaret('.') && s_[j + 2].ad())
            j += 2;
        if (!sadeAd(s_, j))
            return false;
        const QString tablo = s_[j].metin;
        tablolar.append(tablo);
        tablo_[j++] = true;
        if (j < s_.size() && s_[j].ad("AS"))
            ++j;
        if (sadeAd(s_, j)) {
            takmaAdlar.insert(s_[j].metin.toLower(), tablo);
            tablo_[j++] = true;
        }
        return true;
    }

    void sutunOku(qsizetype i) {
        if (!sadeAd(s_, i) || tablo_[i])
            return;
        const bool fonksiyon = i + 1 < s_.size() && s_[i + 1].isaret('(');
        const bool nitelik = i + 1 < s_.size() && s_[i + 1].isaret('.');
        if (fonksiyon || nitelik)
            return;
        // "x AS ad", "f(x) ad", "x ad": the name given to a result column.
        if (i > 0 && (s_[i - 1].ad("AS") || s_[i - 1].isaret(')') || sadeAd(s_, i - 1))) {
            sutunTakmaAdlari.insert(s_[i].metin.toLower());
            return;
        }
        const bool nitelikli = i >= 2 && s_[i - 1].isaret('.') && s_[i - 2].ad();
        sutunlar.append({nitelikli ? s_[i - 2].metin : QString(), s_[i].metin});
    }

    Sozcukler s_;
    QList<bool> tablo_;
};

// "Data%1" becomes ^Data\d+$: the placeholder stands for the number arg() puts in.
QRegularExpression sutunKalibi(const QString& ad) {
    static const QRegularExpression yerTutucular(QStringLiteral("%\\d+"));
    QStringList parcalar;
    for (const QString& p : ad.split(yerTutucular))
        parcalar << QRegularExpression::escape(p);
    return QRegularExpression(u'^' + parcalar.join(QStringLiteral("\\d+")) + u'$',
                              QRegularExpression::CaseInsensitiveOption);
}

bool yerTutucu(const QString& ad) {
    return ad.contains(u'%');
}

} // namespace

QStringList SqlDenetimi::tablolar(const QString& sql) {
    return Adlar(sql).tablolar;
}

bool SqlDenetimi::sutunVarMi(const QStringList& tablolar, const QString& sutun) const {
    const QRegularExpression kalip = sutunKalibi(sutun);
    const bool herhangi = std::any_of(tablolar.begin(), tablolar.end(), yerTutucu);
    for (const TabloTanimlari::Tablo& t : sema_.tablolar()) {
        const bool aday = herhangi || tablolar.contains(t.ad, Qt::CaseInsensitive);
        if (!aday)
            continue;
        for (const TabloTanimlari::Sutun& s : t.sutunlar) {
            if (kalip.match(s.ad).hasMatch())
                return true;
        }
    }
    return false;
}

QStringList SqlDenetimi::denetle(const QString& sql, const QStringList& cevreTablolari) const {
    const Adlar adlar(sql);
    // Statements on SQLite's own catalog run only on the local file, those on
    // PostgreSQL's only there.
    const bool sqliteKatalogu =
        std::any_of(adlar.tablolar.begin(), adlar.tablolar.end(), [](const QString& t) {
            return t.startsWith(u"sqlite_", Qt::CaseInsensitive) ||
                   t.startsWith(u"pragma_", Qt::CaseInsensitive);
        });
    if (sqliteKatalogu || sql.contains(u"information_schema.", Qt::CaseInsensitive))
        return {};
    QStringList sorunlar;
    for (const QString& t : adlar.tablolar) {
        if (!yerTutucu(t) && !sema_.tablo(t))
            sorunlar << QStringLiteral("no table %1").arg(t);
    }
    const QStringList tablolar = adlar.tablolar.isEmpty() ? cevreTablolari : adlar.tablolar;
    for (const auto& [nitelik, sutun] : adlar.sutunlar) {
        QStringList yer = tablolar;
        if (!nitelik.isEmpty())
            yer = {adlar.takmaAdlar.value(nitelik.toLower(), nitelik)};
        if (yer.isEmpty())
            sorunlar << QStringLiteral("no table to hold column %1").arg(sutun);
        else if (!sutunVarMi(yer, sutun))
            sorunlar << QStringLiteral("no column %1 in %2").arg(sutun, yer.join(u'/'));
    }
    return sorunlar;
}

QStringList SqlDenetimi::kaynagiDenetle(const QString& dosyaAdi, const QString& kaynak,
                                        int* komutSayisi) const {
    const QList<KaynakSql::Komut> komutlar = KaynakSql::tara(kaynak);
    // A piece without a table of its own belongs to the tables of its
    // function, or else of its file.
    QHash<int, QStringList> birimTablolari;
    for (const KaynakSql::Komut& k : komutlar) {
        const QStringList t = tablolar(k.sql);
        birimTablolari[k.birim] << t;
        birimTablolari[-1] << t;
    }
    for (QStringList& t : birimTablolari)
        t.removeDuplicates();
    QStringList sorunlar;
    for (const KaynakSql::Komut& k : komutlar) {
        const QStringList cevre = birimTablolari.value(k.birim).isEmpty()
                                      ? birimTablolari.value(-1)
                                      : birimTablolari.value(k.birim);
        for (const QString& s : denetle(k.sql, cevre))
            sorunlar << QStringLiteral("%1:%2: %3 -- %4").arg(dosyaAdi).arg(k.satir).arg(s, k.sql);
    }
    if (komutSayisi)
        *komutSayisi = int(komutlar.size());
    return sorunlar;
}
