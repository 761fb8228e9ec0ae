#pragma once

#include <QList>
#include <QString>

// The table statements of a new SQLite file. Existing files, and the server
// database, are never altered: the statements only create what is missing.
class Sema {
public:
    struct Tablo {
        QString ad;
        QString komut;
    };

    // All nine tables in the order a new file gets them.
    static QList<Tablo> tablolar();
    // The users table: login and the user list run it before touching `Yava`,
    // so older files without the table get it.
    static QString yavaTablosu();
};
