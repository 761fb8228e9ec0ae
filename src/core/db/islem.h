#pragma once

#include <QSqlDatabase>

class Veritabani;

// One transaction over the program's connection: begun on construction, stored
// by commit(), rolled back when the object goes out of scope uncommitted (an
// exception on the way out of a save leaves nothing half-written).
class Islem {
public:
    enum class Kip {
        // The database's own transaction; SQLite takes its locks as the
        // statements need them.
        Normal,
        // The write lock from the start, for work that reads a value and
        // writes what follows from it (the next roll number and its roll):
        // BEGIN IMMEDIATE on SQLite, which waits up to the busy timeout for
        // another writer. SQL Server has no such begin; there the reading
        // statement takes its lock itself (UPDLOCK, HOLDLOCK). PostgreSQL
        // takes one advisory lock that the program's stations share.
        YazmaKilidi,
    };

    // Throws VeritabaniHatasi when the transaction cannot begin.
    explicit Islem(const Veritabani& veritabani, Kip kip = Kip::Normal);
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;

    // Throws VeritabaniHatasi when the database refuses; the work is then rolled back.
    void commit();

private:
    const Veritabani& vt_;
    QSqlDatabase db_;
    bool bitti_ = false;
};
