#include "uretimraporlayici.h"

#include "uretimrapordeposu.h"

#include <QHash>
#include <algorithm>

std::pair<QDate, QDate> UretimRaporlayici::aralik(UretimDonemi donem, const QDate& bugun,
                                                  const QDate& bas, const QDate& bit) {
    const QDate pazartesi = bugun.addDays(1 - bugun.dayOfWeek());
    switch (donem) {
    case UretimDonemi::Bugun:
        return {bugun, bugun};
    case UretimDonemi::Dun:
        return {bugun.addDays(-1), bugun.addDays(-1)};
    case UretimDonemi::BuHafta:
        return {pazartesi, bugun};
    case UretimDonemi::GecenHafta:
        return {pazartesi.addDays(-7), pazartesi.addDays(-1)};
    case UretimDonemi::BuAy:
        return {QDate(bugun.year(), bugun.month(), 1), bugun};
    case UretimDonemi::IkiTarih:
        break;
    }
    return bas <= bit ? std::pair(bas, bit) : std::pair(bit, bas);
}

UretimRaporu UretimRaporlayici::hazirla(UretimGruplama gruplama, const QDate& bas,
                                        const QDate& bit) const {
    UretimRaporu r;
    r.gruplama = gruplama;
    r.bas = bas;
    r.bit = bit;
    const UretimRaporDeposu depo(vt_);
    const std::optional<QDate> ilkGun = depo.ilkGun();
    if (ilkGun)
        r.tamGun = depo.oncesiVar(*ilkGun) ? ilkGun->addDays(1) : *ilkGun;

    // A shift that crosses midnight brings rolls of the day after the period.
    const QDate son = vardiyalar_.geceyeTasar() ? bit.addDays(1) : bit;
    QList<UretimRaporDeposu::Parca> parcalar;
    if (!ilkGun || bas < *ilkGun) {
        parcalar = depo.stoktanParcalar(gruplama, vardiyalar_, bas, son,
                                        ilkGun.value_or(QDate(9999, 12, 31)));
        r.stoktanSayildi = true;
    }
    if (ilkGun && son >= *ilkGun)
        parcalar += depo.gunluktenParcalar(gruplama, vardiyalar_, std::max(bas, *ilkGun), son);

    QHash<QPair<QDate, QString>, qsizetype> yer;
    for (const UretimRaporDeposu::Parca& p : std::as_const(parcalar)) {
        const Vardiyalar::Yer v = vardiyalar_.kovadan(p.tarih, p.kova);
        if (v.gun < bas || v.gun > bit)
            continue;
        UretimSatiri s;
        s.gun = v.gun;
        switch (gruplama) {
        case UretimGruplama::Vardiya:
            s.anahtar = vardiyalar_.ad(v.vardiya);
            s.sira = v.vardiya;
            break;
        case UretimGruplama::Makina:
            s.anahtar = p.anahtar;
            s.sira = p.anahtar.toInt();
            break;
        default:
            s.anahtar = p.anahtar;
            break;
        }
        s.topSayisi = p.topSayisi;
        s.metraj = p.metraj;
        s.kg = p.kg;
        const auto an = [&p](const QString& saat) {
            return QDateTime(p.tarih, QTime::fromString(saat.left(8), QStringLiteral("HH:mm:ss")));
        };
        s.ilk = an(p.ilkSaat);
        s.son = an(p.sonSaat);
        const QPair<QDate, QString> anahtar(s.gun, s.anahtar);
        if (const auto i = yer.constFind(anahtar); i != yer.cend()) {
            r.satirlar[*i].ekle(s);
        } else {
            yer.insert(anahtar, r.satirlar.size());
            r.satirlar << s;
        }
    }
    std::sort(r.satirlar.begin(), r.satirlar.end(),
              [](const UretimSatiri& a, const UretimSatiri& b) {
                  if (a.gun != b.gun)
                      return a.gun < b.gun;
                  return a.sira != b.sira ? a.sira < b.sira : a.anahtar < b.anahtar;
              });
    return r;
}
