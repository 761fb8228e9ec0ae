#include "kayitisareti.h"

#include "core/util/bekle.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "core/util/tarihbicimi.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <stdexcept>
#include <utility>

namespace {

const QString IstasyonAnahtari = QStringLiteral("Istasyon=");
const QString SurecAnahtari = QStringLiteral("Surec=");
const QString BaslangicAnahtari = QStringLiteral("Baslangic=");

} // namespace

IsaretSahibi IsaretSahibi::bu() {
    return {kt::IstasyonAdi(), QCoreApplication::applicationPid(), QDateTime::currentDateTime()};
}

QByteArray IsaretSahibi::icerik() const {
    const QString metin =
        baslangic.toString(QLatin1String(kt::TarihSaatBicimi)) + u'\n' + IstasyonAnahtari +
        istasyon + u'\n' + SurecAnahtari + QString::number(pid) + u'\n' + BaslangicAnahtari +
        baslangic.toString(Qt::ISODate) + u'\n' + QStringLiteral("KuponTakip sevk kaydı\n");
    return metin.toUtf8();
}

IsaretSahibi IsaretSahibi::oku(const QByteArray& icerik) {
    IsaretSahibi s;
    for (const QString& satir : QString::fromUtf8(icerik).split(u'\n')) {
        const QString t = satir.trimmed();
        if (t.startsWith(IstasyonAnahtari))
            s.istasyon = t.mid(IstasyonAnahtari.size());
        else if (t.startsWith(SurecAnahtari))
            s.pid = t.mid(SurecAnahtari.size()).toLongLong();
        else if (t.startsWith(BaslangicAnahtari))
            s.baslangic = QDateTime::fromString(t.mid(BaslangicAnahtari.size()), Qt::ISODate);
    }
    return s;
}

KayitIsareti::KayitIsareti(QString veritabaniKlasoru) : klasor_(std::move(veritabaniKlasoru)) {}

QString KayitIsareti::yol() const {
    return klasor_ + QStringLiteral("/Voskar.cfg");
}

bool KayitIsareti::yaz() const {
    QSaveFile f(yol());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(IsaretSahibi::bu().icerik());
    return f.commit();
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

bool KayitIsareti::kendininseSil() const {
    const std::optional<IsaretSahibi> s = sahibi();
    const IsaretSahibi ben = IsaretSahibi::bu();
    if (!s || s->istasyon != ben.istasyon || s->pid != ben.pid)
        return true;
    return sil();
}

bool KayitIsareti::varMi() const {
    return QFile::exists(yol());
}

std::optional<QByteArray> KayitIsareti::icerik() const {
    QFile f(yol());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

std::optional<IsaretSahibi> KayitIsareti::sahibi() const {
    const std::optional<QByteArray> i = icerik();
    return i ? std::optional(IsaretSahibi::oku(*i)) : std::nullopt;
}

qint64 KayitIsareti::yas() const {
    const QDateTime yazildi = QFileInfo(yol()).lastModified();
    // The folder's clock: a file written there now. A network folder's server
    // may run ahead of or behind this machine.
    QDateTime simdi = QDateTime::currentDateTime();
    QTemporaryFile saat(klasor_ + QStringLiteral("/Voskar.saat.XXXXXX"));
    if (saat.open()) {
        saat.write("1");
        saat.flush();
        simdi = QFileInfo(saat.fileName()).lastModified();
    }
    return yazildi.secsTo(simdi);
}

bool KayitIsareti::calisiyorOlabilir(const IsaretSahibi& sahip) const {
    // After a power cut the id may belong to another process by now, even to
    // this program started again: only the writer itself counts.
    if (sahip.istasyon == kt::IstasyonAdi() && sahip.pid > 0)
        return kt::ProgramSureciMi(sahip.pid, sahip.baslangic);
    return yas() <= EskimeSn;
}

std::optional<IsaretSahibi> KayitIsareti::canliSahip() const {
    const std::optional<QByteArray> okunan = icerik();
    if (!okunan)
        return std::nullopt;
    const IsaretSahibi sahip = IsaretSahibi::oku(*okunan);
    if (calisiyorOlabilir(sahip))
        return sahip;
    // A new save may have written its own marker meanwhile: that one stays.
    if (icerik() == okunan && sil()) {
        kt::HataLogla(QStringLiteral("Kalmış sevk kayıt işareti silindi: ") + yol() +
                      QStringLiteral(" (istasyon ") + sahip.istasyon + QStringLiteral(", süreç ") +
                      QString::number(sahip.pid) + QStringLiteral(", başlangıç ") +
                      sahip.baslangic.toString(Qt::ISODate) + u')');
    }
    return std::nullopt;
}

std::optional<QString> KayitIsareti::mesgul(const QString& veritabaniKlasoru,
                                            const QString& programAdi) {
    if (const std::optional<IsaretSahibi> s = KayitIsareti(veritabaniKlasoru).canliSahip())
        return s->istasyon.isEmpty() ? QStringLiteral("?") : s->istasyon;
    const QString gunluk = veritabaniKlasoru + u'/' + programAdi + QStringLiteral(".db-journal");
    if (QFile::exists(gunluk))
        return QString();
    return std::nullopt;
}
