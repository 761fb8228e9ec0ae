#include "islem.h"

#include "veritabani.h"

#include <QSqlError>

Islem::Islem(const Veritabani& veritabani, Kip kip) : vt_(veritabani), db_(veritabani.baglanti()) {
    if (!db_.isOpen())
        throw VeritabaniHatasi("the database is not open", VeritabaniHatasi::Tur::Baglanti);
    if (kip == Kip::YazmaKilidi && veritabani.sqliteMi()) {
        // A deferred BEGIN would take the read lock first; two stations could
        // then both read the same maximum and one of them would fail at once
        // on the insert (SQLite does not wait where waiting could deadlock).
        // Committed and rolled back like any other transaction below.
        veritabani.calistir(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    if (!db_.transaction())
        throw vt_.hatasi(db_.lastError());
}

Islem::~Islem() {
    if (!bitti_)
        db_.rollback();
}

void Islem::commit() {
    if (bitti_)
        return;
    bitti_ = true;
    if (!db_.commit()) {
        const VeritabaniHatasi h = vt_.hatasi(db_.lastError());
        db_.rollback();
        throw h;
    }
}
