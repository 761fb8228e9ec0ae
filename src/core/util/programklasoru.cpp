#include "programklasoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kt {

QString ProgramKlasoru() {
    const QString ortam = qEnvironmentVariable("KUPONTAKIP_DIR");
    if (!ortam.trimmed().isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(ortam));
    if (QCoreApplication::instance()) {
        const QString uygulama = QCoreApplication::applicationDirPath();
        if (!uygulama.isEmpty() && QFileInfo(uygulama).isWritable() && !PaketKurulumu(uygulama))
            return QDir::cleanPath(uygulama);
    }
    // Installed by a package or into a read-only place: the per-user data folder.
    const QString kullanici =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/KuponTakip");
    QDir().mkpath(kullanici);
    return QDir::cleanPath(kullanici);
}

QString KurulumVeriKlasoru(const QString& uygulamaKlasoru) {
    return QDir::cleanPath(uygulamaKlasoru + QStringLiteral("/../share/kupontakip"));
}

bool PaketKurulumu(const QString& uygulamaKlasoru) {
    return QFileInfo(KurulumVeriKlasoru(uygulamaKlasoru)).isDir();
}

QString ProgramAdi(const QString& dosyaAdi) {
    const qsizetype ayrac = qMax(dosyaAdi.lastIndexOf(u'/'), dosyaAdi.lastIndexOf(u'\\'));
    const QString ad = dosyaAdi.mid(ayrac + 1);
    const qsizetype exe = ad.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive);
    return exe < 0 ? ad : ad.left(exe);
}

QString ProgramAdi() {
    if (!QCoreApplication::instance())
        return QStringLiteral(KT_PRODUCT_NAME);
    return ProgramAdi(QCoreApplication::applicationFilePath());
}

} // namespace kt
