#include "islem.h"

#include "veritabani.h"

#include <QSqlError>

namespace {

// The one lock of PostgreSQL's write-lock transactions: any number of the
// program's stations share it, nothing else takes it.
constexpr qint64 kPostgreSqlYazmaKilidi = 0x4b75706f6e; // "Kupon"

} // namespace

Islem::Islem(const Veritabani& veritabani, Kip kip) : vt_(veritabani), db_(veritabani.baglanti()) {
    if (!db_.isOpen() && !vt_.kopanBaglantiyiAc())
        throw VeritabaniHatasi("the database is not open", VeritabaniHatasi::Tur::Baglanti);
    if (kip == Kip::YazmaKilidi && veritabani.sqliteMi()) {
        // A deferred BEGIN would take the read lock first; two stations could
        // then both read the same maximum and one of them would fail at once
        // on the insert (SQLite does not wait where waiting could deadlock).
        // Committed and rolled back like any other transaction below.
        veritabani.calistir(QStringLiteral("BEGIN IMMEDIATE"));
        vt_.islemBasladi();
        return;
    }
    if (!db_.transaction()) {
        const VeritabaniHatasi h = vt_.hatasi(db_.lastError());
        // A server restarted since the last action: nothing was done yet, so
        // the transaction may begin on a new connection.
        if (vt_.lehce() != Veritabani::Lehce::PostgreSql ||
            h.tur() != VeritabaniHatasi::Tur::Baglanti || !vt_.yenidenBaglan() ||
            !db_.transaction())
            throw h;
    }
    vt_.islemBasladi();
    if (kip == Kip::YazmaKilidi && vt_.lehce() == Veritabani::Lehce::PostgreSql) {
        // As SQLite's BEGIN IMMEDIATE: one station at a time reads a maximum
        // and writes what follows from it; the others wait (up to the
        // statement timeout). Released by the commit or the rollback.
        try {
            vt_.calistir(QStringLiteral("SELECT pg_advisory_xact_lock(?)"),
                         {kPostgreSqlYazmaKilidi});
        } catch (const VeritabaniHatasi&) {
            db_.rollback();
            vt_.islemBitti();
            throw;
        }
    }
}

Islem::~Islem() {
    if (!bitti_) {
        db_.rollback();
        vt_.islemBitti();
    }
}

void Islem::commit() {
    if (bitti_)
        return;
    bitti_ = true;
    vt_.islemBitti();
    if (!db_.commit()) {
        const VeritabaniHatasi h = vt_.hatasi(db_.lastError());
        db_.rollback();
        throw h;
    }
}
