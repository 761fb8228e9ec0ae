#include "dagitimdosyalari.h"

#include "core/util/programklasoru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QList<DagitimDosyalari::Dosya> DagitimDosyalari::liste() {
    QList<Dosya> l;
    for (const char* ad : {"test.zvos", "test.evos", "test.pvos"})
        l.append({QStringLiteral("Label/") + QLatin1String(ad),
                  QStringLiteral("Label/") + QLatin1String(ad)});
    for (const char* ad : {"2.WAV", "CLAP.WAV", "Ghost.WAV", "1.WAV"})
        l.append({QStringLiteral("SOUND/") + QLatin1String(ad),
                  QStringLiteral("SOUND/") + QLatin1String(ad)});
    // [Ses] S1 and S4 without a value name these two in the program folder itself.
    l.append({QStringLiteral("SOUND/2.WAV"), QStringLiteral("2.WAV")});
    l.append({QStringLiteral("SOUND/1.WAV"), QStringLiteral("1.WAV")});
    return l;
}

QStringList DagitimDosyalari::kaynakKlasorleri(const QString& uygulamaKlasoru) {
    return {QDir::cleanPath(uygulamaKlasoru), kt::KurulumVeriKlasoru(uygulamaKlasoru)};
}

namespace {

bool kopyala(const QString& kaynak, const QString& hedef) {
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    if (!QFile::copy(kaynak, hedef))
        return false;
    // A package's files are read-only; the plant's copy is its own to edit.
    QFile::setPermissions(hedef, QFile::permissions(hedef) | QFile::WriteOwner);
    return true;
}

} // namespace

QStringList DagitimDosyalari::kur(const QString& programKlasoru, const QStringList& kaynaklar) {
    QStringList yazilan;
    const QDir hedefKlasor(programKlasoru);
    const QList<Dosya> dosyalar = liste();
    for (const Dosya& d : dosyalar) {
        const QString hedef = hedefKlasor.filePath(d.hedef);
        if (QFileInfo::exists(hedef))
            continue;
        for (const QString& kaynakKlasor : kaynaklar) {
            const QString kaynak = QDir(kaynakKlasor).filePath(d.kaynak);
            if (!QFileInfo(kaynak).isFile())
                continue;
            if (kopyala(kaynak, hedef))
                yazilan.append(hedef);
            break;
        }
    }
    // Help pages are whatever the installation has, beyond the built-in index.
    for (const QString& kaynakKlasor : kaynaklar) {
        const QDir yardim(QDir(kaynakKlasor).filePath(QStringLiteral("Help")));
        const QStringList sayfalar = yardim.entryList(QDir::Files);
        for (const QString& ad : sayfalar) {
            const QString hedef = hedefKlasor.filePath(QStringLiteral("Help/") + ad);
            if (!QFileInfo::exists(hedef) && kopyala(yardim.filePath(ad), hedef))
                yazilan.append(hedef);
        }
    }
    return yazilan;
}
