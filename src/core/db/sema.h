#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The table and index statements of an SQLite file. Tables are made in a new
// file only; existing files keep their tables as they are but get the indexes
// they lack. The server database is never altered.
class Sema {
public:
    struct Tablo {
        QString ad;
        QString komut;
    };

    // An index that a per-roll or per-scan statement needs; it changes no row
    // and no column.
    struct Indeks {
        QString ad;
        QString tablo;
        QStringList sutunlar;
        QString komut() const;
    };

    // All nine tables in the order a new file gets them.
    static QList<Tablo> tablolar();
    // Tables a later version added. A new file gets them after the nine, an
    // existing file when it is opened; stations of older versions never name
    // them, so their files and statements stay as they were.
    static QList<Tablo> ekTablolar();
    // The indexes of an SQLite file (the server gets its own from a script).
    static QList<Indeks> indeksler();
    // The columns of each table of a new file, as its statements declare them
    // (read from a database in memory); a server must have at least these.
    static QMap<QString, QStringList> sutunlar();
    // The users table: login and the user list run it before touching `Yava`,
    // so older files without the table get it.
    static QString yavaTablosu();
};
