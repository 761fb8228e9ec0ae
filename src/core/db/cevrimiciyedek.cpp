#include "cevrimiciyedek.h"

#include "sqlitetutamagi.h"

#include <QElapsedTimer>
#include <QFile>
#include <sqlite3.h>

namespace {

bool yedekHatasi(QString* hata, const QString& metin) {
    if (hata)
        *hata = metin;
    return false;
}

// Copies every page in one step, so the copy is of one moment; busy or locked
// while another writer holds the file, it tries again until the deadline.
int sayfalariKopyala(sqlite3* kaynak, sqlite3* hedef) {
    sqlite3_backup* yedek = sqlite3_backup_init(hedef, "main", kaynak, "main");
    if (!yedek)
        return sqlite3_errcode(hedef);
    QElapsedTimer sure;
    sure.start();
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(yedek, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while ((rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) &&
             sure.elapsed() < CevrimiciYedek::kBeklemeMs);
    sqlite3_backup_finish(yedek);
    return rc == SQLITE_DONE ? SQLITE_OK : (rc == SQLITE_OK ? SQLITE_BUSY : rc);
}

} // namespace

bool CevrimiciYedek::al(const Veritabani& vt, const QString& hedef, QString* hata) {
    sqlite3* kaynak = SqliteTutamagi(vt);
    if (!kaynak)
        return yedekHatasi(hata, QStringLiteral("SQLite veritabanı açık değil."));
    const QString gecici = hedef + QStringLiteral(".yeni");
    QFile::remove(gecici);
    sqlite3* hedefDb = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(gecici).constData(), &hedefDb,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sayfalariKopyala(kaynak, hedefDb);
    const QString neden = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(hedefDb);
    if (rc != SQLITE_OK) {
        QFile::remove(gecici);
        return yedekHatasi(hata, gecici + QStringLiteral(": ") + neden);
    }
    if (QFile::exists(hedef) && !QFile::remove(hedef)) {
        QFile::remove(gecici);
        return yedekHatasi(hata, hedef + QStringLiteral(": eski kopya silinemedi."));
    }
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        return yedekHatasi(hata, hedef + QStringLiteral(": yazılamadı."));
    }
    return true;
}
