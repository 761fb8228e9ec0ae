#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables and indexes a script of CREATE statements defines, read from the
// text itself: T-SQL (brackets, dbo., named constraints) or SQLite.
class TabloTanimlari {
public:
    struct Sutun {
        QString ad;
        QString tur; // as written, e.g. "VARBINARY(20)"
        bool varsayilanVar = false;
        bool kimlik = false; // IDENTITY or AUTOINCREMENT
    };
    struct Tablo {
        QString ad;
        QList<Sutun> sutunlar;

        const Sutun* sutun(const QString& ad) const;
    };
    struct Indeks {
        QString ad;
        QString tablo;
        QStringList sutunlar;
    };

    static TabloTanimlari coz(const QString& betik);

    const QList<Tablo>& tablolar() const { return tablolar_; }
    const QList<Indeks>& indeksler() const { return indeksler_; }
    // Names compare without regard to case, as on the server.
    const Tablo* tablo(const QString& ad) const;

private:
    QList<Tablo> tablolar_;
    QList<Indeks> indeksler_;
};
