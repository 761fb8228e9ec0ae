#pragma once

#include <QList>
#include <QString>

class QSqlQuery;

// What Qt's ODBC driver does not offer on a statement: setting statement
// attributes and reading the SQLSTATE of a failure. The two ODBC calls are
// looked up in the driver manager that Qt's ODBC plugin has already loaded, so
// the program does not need ODBC unless it runs in SQL Server mode.
class OdbcDeyimi {
public:
    struct Ozellik {
        int ad; // SQL_ATTR_...
        quintptr deger;
        bool operator==(const Ozellik&) const = default;
    };

    // SQLSTATE of a statement cancelled when its query timeout ran out.
    static inline const QString ZamanAsimiDurumu = QStringLiteral("HYT00");

    // Sets the attributes on a prepared ODBC statement; false when the query is
    // not an ODBC one or the driver refused an attribute.
    static bool uygula(const QSqlQuery& sorgu, const QList<Ozellik>& ozellikler);
    // The SQLSTATE of the statement's first diagnostic record; empty when there
    // is none or the query is not an ODBC one.
    static QString sqlDurumu(const QSqlQuery& sorgu);
};
