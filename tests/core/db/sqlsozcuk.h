#pragma once

#include <QList>
#include <QString>

// One token of SQL text, as far as checking names needs: identifiers (with
// their brackets or quotes taken off), string literals, numbers, variables
// and single punctuation characters. Comments are dropped.
struct SqlSozcuk {
    enum class Tur { Ad, Metin, Sayi, Degisken, Isaret };
    Tur tur;
    QString metin;

    bool ad() const { return tur == Tur::Ad; }
    bool ad(const char* kelime) const {
        return tur == Tur::Ad && metin.compare(QLatin1String(kelime), Qt::CaseInsensitive) == 0;
    }
    bool isaret(char c) const { return tur == Tur::Isaret && metin == QLatin1Char(c); }
};

// T-SQL and SQLite text alike. A "%1" placeholder that QString::arg() fills
// later stays part of the identifier it is written in ("Data%1").
QList<SqlSozcuk> SqlSozcukle(const QString& sql);
