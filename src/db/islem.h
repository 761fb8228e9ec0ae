#pragma once

#include <QSqlDatabase>

class Veritabani;

// One transaction over the program's connection: begun on construction, stored
// by commit(), rolled back when the object goes out of scope uncommitted (an
// exception on the way out of a save leaves nothing half-written).
class Islem {
public:
    // Throws VeritabaniHatasi when the transaction cannot begin.
    explicit Islem(const Veritabani& veritabani);
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;

    // Throws VeritabaniHatasi when the database refuses; the work is then rolled back.
    void commit();
    bool bittiMi() const { return bitti_; }

private:
    QSqlDatabase db_;
    bool bitti_ = false;
};
