#include "etiketsiztoplar.h"

#include "core/util/hatabildirimi.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <utility>

namespace {

const QChar Ayrac = QLatin1Char('\t');
// A station waits this long for another's change of the file, then changes it anyway.
constexpr int KilitBeklemeMs = 5000;

// One line per mark: a reason never breaks its line or its fields.
QString TekSatir(QString metin) {
    metin.replace(QLatin1Char('\r'), QLatin1Char(' '));
    metin.replace(QLatin1Char('\n'), QLatin1Char(' '));
    metin.replace(Ayrac, QLatin1Char(' '));
    return metin;
}

} // namespace

EtiketsizToplar::EtiketsizToplar(QString dosya, QObject* parent)
    : QObject(parent), dosya_(std::move(dosya)) {
    oku();
}

void EtiketsizToplar::oku() {
    QFile f(dosya_);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& satir : satirlar) {
        const QStringList alanlar = satir.split(Ayrac);
        bool sayi = false;
        const qint64 id = alanlar.value(0).toLongLong(&sayi);
        if (sayi && alanlar.size() >= 3)
            isaretler_.insert(id, {alanlar.at(1), alanlar.mid(2).join(QLatin1Char(' '))});
    }
}

QStringList EtiketsizToplar::barkodlar() const {
    QStringList sonuc;
    for (const Isaret& i : isaretler_)
        sonuc << i.barkod;
    return sonuc;
}

void EtiketsizToplar::yaz() {
    QByteArray icerik;
    for (auto it = isaretler_.cbegin(); it != isaretler_.cend(); ++it)
        icerik += (QString::number(it.key()) + Ayrac + TekSatir(it->barkod) + Ayrac +
                   TekSatir(it->neden) + QLatin1Char('\n'))
                      .toUtf8();
    QSaveFile f(dosya_);
    if (f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size() && f.commit())
        return;
    kt::HataBildir(QStringLiteral("DOSYA YAZILAMADI"),
                   QStringLiteral("%1 yazılamadı: %2").arg(dosya_, f.errorString()),
                   QStringLiteral("Etiketsiz toplar listesi kaydedilemedi: ") + f.errorString());
}

void EtiketsizToplar::isaretle(qint64 id, const QString& barkod, const QString& neden) {
    // Read again first: another station's program in the same folder may have
    // marked or cleared rolls since, and the file is replaced whole; the lock
    // keeps the other from replacing it in between (a dead holder's is taken over).
    QLockFile kilit(dosya_ + QStringLiteral(".lock"));
    kilit.tryLock(KilitBeklemeMs);
    isaretler_.clear();
    oku();
    isaretler_.insert(id, {barkod, neden});
    yaz();
    emit degisti();
}

void EtiketsizToplar::kaldir(qint64 id) {
    QLockFile kilit(dosya_ + QStringLiteral(".lock"));
    kilit.tryLock(KilitBeklemeMs);
    isaretler_.clear();
    oku();
    if (!isaretler_.remove(id))
        return;
    yaz();
    emit degisti();
}

QString EtiketsizToplar::neden(qint64 id, const QString& barkod) const {
    const auto it = isaretler_.constFind(id);
    return it != isaretler_.cend() && it->barkod == barkod ? it->neden : QString();
}
