#include "db/kayitisareti.h"

#include "util/dosya.h"
#include "util/surec.h"

#include <QFile>
#include <utility>

KayitIsareti::KayitIsareti(QString veritabaniKlasoru) : klasor_(std::move(veritabaniKlasoru)) {}

QString KayitIsareti::yol() const {
    return klasor_ + QStringLiteral("/Voskar.cfg");
}

bool KayitIsareti::yaz() const {
    return kt::IsaretDosyasiYaz(yol(), false);
}

bool KayitIsareti::sil() const {
    const QString dosya = yol();
    if (!QFile::exists(dosya))
        return true;
    // Another station may hold the file open for a moment (network folders).
    QFile::setPermissions(dosya, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(dosya);
    if (QFile::exists(dosya)) {
        kt::Bekle(3);
        QFile::remove(dosya);
    }
    return !QFile::exists(dosya);
}

bool KayitIsareti::varMi() const {
    return QFile::exists(yol());
}

bool KayitIsareti::mesgulMu(const QString& veritabaniKlasoru, const QString& programAdi) {
    const QString gunluk = veritabaniKlasoru + u'/' + programAdi + QStringLiteral(".db-journal");
    return QFile::exists(gunluk) || KayitIsareti(veritabaniKlasoru).varMi();
}
