#include "cevrimiciyedek.h"

#include "sqlitetutamagi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <memory>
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

// Pages per step of a restore: a few megabytes, so the window hears often.
constexpr int kGeriYuklemeAdimi = 512;

using SqliteBaglantisi = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

SqliteBaglantisi sqliteBaglan(const QString& dosya, int bayraklar, QString* hata) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(dosya).constData(), &db, bayraklar, nullptr);
    SqliteBaglantisi baglanti(db, &sqlite3_close);
    if (rc != SQLITE_OK) {
        yedekHatasi(hata, dosya + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(rc)));
        baglanti.reset();
    }
    return baglanti;
}

// The database file as its last commit left it, read through the
// connection's own file handle: opening the file once more and closing it
// would drop the locks this process holds on it (POSIX locks belong to the
// process, not to the handle).
bool kilitliDosyayiKopyala(sqlite3* db, const QString& hedef, QString* hata) {
    sqlite3_file* dosya = nullptr;
    sqlite3_int64 boyut = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &dosya) != SQLITE_OK ||
        !dosya || !dosya->pMethods || dosya->pMethods->xFileSize(dosya, &boyut) != SQLITE_OK)
        return yedekHatasi(hata, QStringLiteral("Veritabanı dosyası okunamadı."));
    QSaveFile kopya(hedef);
    if (!kopya.open(QIODevice::WriteOnly))
        return yedekHatasi(hata, hedef + QStringLiteral(": ") + kopya.errorString());
    QByteArray tampon(1 << 20, Qt::Uninitialized);
    for (sqlite3_int64 konum = 0; konum < boyut;) {
        const int n = int(std::min<sqlite3_int64>(tampon.size(), boyut - konum));
        if (dosya->pMethods->xRead(dosya, tampon.data(), n, konum) != SQLITE_OK)
            return yedekHatasi(hata, QStringLiteral("Veritabanı dosyası okunamadı."));
        if (kopya.write(tampon.constData(), n) != n)
            return yedekHatasi(hata, hedef + QStringLiteral(": ") + kopya.errorString());
        konum += n;
    }
    if (!kopya.commit())
        return yedekHatasi(hata, hedef + QStringLiteral(": ") + kopya.errorString());
    return true;
}

// The steps of a restore. The first copies no page: it only takes the lock,
// under which the current file is kept. Busy while another connection reads
// or writes, it tries again until kBeklemeMs have passed without progress.
int geriYuklemeAdimlari(sqlite3_backup* yedek, sqlite3* hedef, const QString& onceki,
                        const std::function<void(const CevrimiciYedek::Ilerleme&)>& ilerleme,
                        QString* neden) {
    QElapsedTimer bekleme;
    bekleme.start();
    bool kilitli = false;
    for (;;) {
        const int rc = sqlite3_backup_step(yedek, kilitli ? kGeriYuklemeAdimi : 0);
        const bool mesgul = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if (rc != SQLITE_OK && rc != SQLITE_DONE && !mesgul)
            return rc;
        if (mesgul && bekleme.elapsed() >= CevrimiciYedek::kBeklemeMs)
            return rc;
        if (!mesgul && !kilitli) {
            kilitli = true;
            if (!kilitliDosyayiKopyala(hedef, onceki, neden))
                return SQLITE_ABORT;
        }
        if (!mesgul)
            bekleme.restart();
        const int toplam = sqlite3_backup_pagecount(yedek);
        if (ilerleme)
            ilerleme({toplam - sqlite3_backup_remaining(yedek), toplam, mesgul});
        if (rc == SQLITE_DONE)
            return SQLITE_OK;
        if (mesgul)
            sqlite3_sleep(50);
    }
}

} // namespace

bool CevrimiciYedek::geriYukle(const QString& kaynak, const QString& hedef, const QString& onceki,
                               const std::function<void(const Ilerleme&)>& ilerleme,
                               QString* hata) {
    // An empty source would leave an empty database after the very first step.
    if (QFileInfo(kaynak).size() <= 0)
        return yedekHatasi(hata, kaynak + QStringLiteral(": dosya boş."));
    const SqliteBaglantisi kaynakDb = sqliteBaglan(kaynak, SQLITE_OPEN_READONLY, hata);
    if (!kaynakDb)
        return false;
    const SqliteBaglantisi hedefDb = sqliteBaglan(hedef, SQLITE_OPEN_READWRITE, hata);
    if (!hedefDb)
        return false;
    sqlite3_backup* yedek = sqlite3_backup_init(hedefDb.get(), "main", kaynakDb.get(), "main");
    if (!yedek)
        return yedekHatasi(hata, hedef + QStringLiteral(": ") +
                                     QString::fromUtf8(sqlite3_errmsg(hedefDb.get())));
    QString neden;
    const int rc = geriYuklemeAdimlari(yedek, hedefDb.get(), onceki, ilerleme, &neden);
    // Unfinished, this rolls the database back to what it was.
    sqlite3_backup_finish(yedek);
    if (rc == SQLITE_OK)
        return true;
    if (neden.isEmpty())
        neden = hedef + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(rc));
    return yedekHatasi(hata, neden);
}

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
