#include "stokgirisi.h"

#include "core/db/islem.h"
#include "core/export/veripaketihatasi.h"
#include "stokaktarimdeposu.h"

#include <QDate>
#include <QSet>

namespace {

[[noreturn]] void SatirHatasi(const AktarimSatiri& r, const QString& neden) {
    throw VeriPaketiHatasi(
        QStringLiteral("%1. kayıt (Barkod %2): %3").arg(r.sira).arg(r.barkod.trimmed(), neden));
}

bool SayiMetniMi(const QString& metin, bool tamSayi) {
    bool tamam = false;
    if (tamSayi)
        (void)metin.trimmed().toLongLong(&tamam);
    else
        (void)metin.trimmed().toDouble(&tamam);
    return tamam;
}

// Refuses what cannot be stored as the columns expect; returns the date.
QDate Denetle(const AktarimSatiri& r) {
    const QDate tarih = StokGirisi::tarihOku(r.tarih);
    if (!tarih.isValid())
        SatirHatasi(r, QStringLiteral("tarih okunamadı: \"%1\"").arg(r.tarih));
    if (!SayiMetniMi(r.metraj, false))
        SatirHatasi(r, QStringLiteral("metraj okunamadı: \"%1\"").arg(r.metraj));
    if (!SayiMetniMi(r.topNo, true))
        SatirHatasi(r, QStringLiteral("top no okunamadı: \"%1\"").arg(r.topNo));
    if (!r.makNo.trimmed().isEmpty() && !SayiMetniMi(r.makNo, true))
        SatirHatasi(r, QStringLiteral("makina no okunamadı: \"%1\"").arg(r.makNo));
    return tarih;
}

} // namespace

QDate StokGirisi::tarihOku(const QString& metin) {
    const QString t = metin.trimmed();
    QDate tarih = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!tarih.isValid()) {
        tarih = QDate::fromString(t, QStringLiteral("dd.MM.yy"));
        // Two-digit years are of this century.
        if (tarih.isValid())
            tarih = tarih.addYears(100);
    }
    return tarih;
}

QList<StokGirisi::Sonuc> StokGirisi::al(const QList<AktarimSatiri>& satirlar) {
    StokAktarimDeposu depo(vt_);
    // The write lock from the start: the stock is read first, then added to.
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    // Duplicates are judged against the stock as it was before this file.
    const QSet<QString> mevcut = depo.barkodlar();
    QList<Sonuc> sonuclar;
    for (const AktarimSatiri& r : satirlar) {
        const QString barkod = r.barkod.trimmed();
        if (barkod.isEmpty() || r.topNo.trimmed().isEmpty()) {
            sonuclar.append(barkod.isEmpty() || !mevcut.contains(barkod) ? Sonuc::Atlandi
                                                                         : Sonuc::Mevcut);
            continue;
        }
        if (mevcut.contains(barkod)) {
            sonuclar.append(Sonuc::Mevcut);
            continue;
        }
        depo.ekle(r, Denetle(r));
        sonuclar.append(Sonuc::Eklendi);
    }
    islem.commit();
    return sonuclar;
}
