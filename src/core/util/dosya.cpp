#include "dosya.h"

#include "bildirim.h"
#include "hatabildirimi.h"
#include "hatalog.h"
#include "tarihbicimi.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

namespace kt {

namespace {

constexpr QFileDevice::Permissions Yazilabilir = QFileDevice::WriteOwner | QFileDevice::WriteUser;

void YazilabilirYap(const QString& dosya) {
    QFile::setPermissions(dosya, QFile::permissions(dosya) | Yazilabilir);
}

QByteArray Icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A label template may have been edited in place at the plant: the one a
// delivery replaces stays beside it under a dated name. False when that copy
// could not be made; the delivery then waits for the next start.
bool EskisiniSakla(const QString& yeni, const QString& hedef) {
    const QFileInfo eski(hedef);
    if (!eski.isFile() || Icerik(yeni) == Icerik(hedef))
        return true;
    const QString tarihli =
        eski.absolutePath() + u'/' + eski.completeBaseName() + u'_' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + u'.' +
        eski.suffix();
    if (QFile::copy(hedef, tarihli))
        return true;
    // Start-up goes on; the delivered file stays for the next start.
    HataLogla(QStringLiteral("Teslim edilen etiket yerleştirilmedi: %1 saklanamadı").arg(hedef));
    return false;
}

} // namespace

bool KlasorAc(const QString& klasor, bool simgeli) {
    if (!QFileInfo(klasor).isDir() && !QDir().mkdir(klasor))
        return false;
#ifdef Q_OS_WIN
    if (simgeli) {
        const QString ini = klasor + QStringLiteral("/Desktop.ini");
        YazilabilirYap(ini);
        QFile dosya(ini);
        if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            dosya.write("[.ShellClassInfo]\nIconFile=%SystemRoot%\\system32\\SHELL32.dll\n"
                        "IconIndex=77\n");
            dosya.close();
            QFile::setPermissions(ini, QFile::permissions(ini) & ~Yazilabilir);
        }
    }
#else
    Q_UNUSED(simgeli);
#endif
    return true;
}

void KlasorSil(const QString& klasor, bool klasoruKaldir) {
    QDirIterator dosyalar(klasor, QDir::Files | QDir::Hidden | QDir::System,
                          QDirIterator::Subdirectories);
    while (dosyalar.hasNext()) {
        const QString dosya = dosyalar.next();
        YazilabilirYap(dosya);
        QFile::remove(dosya);
    }
    if (klasoruKaldir)
        QDir().rmdir(klasor);
}

bool DosyaKopyala(const QString& kaynak, const QString& hedef, QString* hata) {
    const auto basarisiz = [hata](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    QFile giris(kaynak);
    if (!QFileInfo(kaynak).isFile() || !giris.open(QIODevice::ReadOnly)) {
        HataBildir(QStringLiteral("DOSYA YOK"),
                   QStringLiteral("copy: no readable file %1").arg(kaynak),
                   QStringLiteral("DOSYA BULUNAMADI"), 10);
        return basarisiz(QStringLiteral("DOSYA BULUNAMADI"));
    }
    // QSaveFile refuses a read-only destination; it writes beside it and renames on commit.
    if (QFileInfo::exists(hedef))
        YazilabilirYap(hedef);
    QSaveFile cikis(hedef);
    if (!cikis.open(QIODevice::WriteOnly))
        return basarisiz(cikis.errorString());
    while (!giris.atEnd()) {
        const QByteArray parca = giris.read(64 * 1024);
        if (parca.isEmpty() || cikis.write(parca) != parca.size()) {
            const QString neden = parca.isEmpty() ? giris.errorString() : cikis.errorString();
            cikis.cancelWriting();
            return basarisiz(neden);
        }
    }
    if (!cikis.commit())
        return basarisiz(cikis.errorString());
    QFile::setPermissions(hedef, giris.permissions() | Yazilabilir);
    return true;
}

void DosyalariYerlestir(const QString& programKlasoru, const QString& programAdi) {
    struct Teslim {
        const char* uzanti;
        const char* klasor;
        bool eskisiSaklanir;
    };
    static constexpr Teslim teslimler[] = {
        {".chm", "Help", false}, {".hmxz", "Help", false}, {".zvos", "Label", true}};
    for (const Teslim& t : teslimler) {
        const QString ad = programAdi + QLatin1String(t.uzanti);
        const QString kaynak = programKlasoru + u'/' + ad;
        if (!QFileInfo(kaynak).isFile())
            continue;
        const QString hedefKlasor = programKlasoru + u'/' + QLatin1String(t.klasor);
        QDir().mkdir(hedefKlasor);
        const QString hedef = hedefKlasor + u'/' + ad;
        if (t.eskisiSaklanir && !EskisiniSakla(kaynak, hedef))
            continue;
        // The delivered file is only removed once its copy is in place.
        if (DosyaKopyala(kaynak, hedef)) {
            YazilabilirYap(kaynak);
            QFile::remove(kaynak);
        }
    }
}

bool IsaretDosyasiYaz(const QString& dosya, bool koru) {
    if (QFileInfo::exists(dosya))
        YazilabilirYap(dosya);
    QFile cikis(dosya);
    if (!cikis.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString metin = QDateTime::currentDateTime().toString(QLatin1String(TarihSaatBicimi)) +
                          u'\n' +
                          QStringLiteral("KuponTakip - Kupon ve Top Takip Programı\n"
                                         "Tekstil terbiye işletmeleri için kurulum ve bakım\n"
                                         "Destek: destek@kupontakip.local\n"
                                         "Web: https://destek.kupontakip.local\n");
    const QByteArray baytlar = metin.toUtf8();
    const bool yazildi = cikis.write(baytlar) == baytlar.size();
    cikis.close();
    if (!yazildi)
        return false;
    if (koru) {
        return QFile::setPermissions(dosya, QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return true;
}

QString YolParcala(const QString& yol, QChar parca) {
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    if (ayrac < 0)
        return {};
    switch (parca.toUpper().unicode()) {
    case u'D':
        return yol.left(ayrac);
    case u'F':
        return yol.mid(ayrac + 1);
    default:
        return {};
    }
}

bool DosyaAdiGecerli(const QString& yol) {
    const QString ad = YolParcala(yol, u'F');
    return !ad.trimmed().isEmpty() && !ad.contains(u'/') && !ad.contains(u'\\') &&
           !ad.contains(u':');
}

QString GeciciKlasor() {
    return QDir::tempPath();
}

QString GeciciDosyaAdi(const QString& uzanti) {
    QTemporaryFile dosya(QDir::tempPath() + QStringLiteral("/uisXXXXXX.tmp"));
    dosya.setAutoRemove(false);
    if (!dosya.open())
        return {};
    const QFileInfo bilgi(dosya.fileName());
    QString ek = uzanti;
    if (!ek.isEmpty() && !ek.startsWith(u'.'))
        ek.prepend(u'.');
    return bilgi.absolutePath() + u'/' + bilgi.completeBaseName() + ek;
}

QStringList YarimKalanKopyalariSil(const QString& dosya) {
    const QFileInfo hedef(dosya);
    // The six characters that QTemporaryFile puts in place of "XXXXXX".
    const QRegularExpression ad(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(hedef.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QStringList silinen;
    const QFileInfoList dosyalar = hedef.dir().entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : dosyalar)
        if (ad.match(f.fileName()).hasMatch() && QFile::remove(f.filePath()))
            silinen << f.filePath();
    return silinen;
}

} // namespace kt
