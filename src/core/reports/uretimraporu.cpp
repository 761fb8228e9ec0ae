#include "uretimraporu.h"

#include <QSet>

void UretimSatiri::ekle(const UretimSatiri& d) {
    topSayisi += d.topSayisi;
    metraj += d.metraj;
    kg += d.kg;
    if (d.ilk.isValid() && (!ilk.isValid() || d.ilk < ilk))
        ilk = d.ilk;
    if (d.son.isValid() && (!son.isValid() || d.son > son))
        son = d.son;
}

QList<UretimSatiri> UretimRaporu::seriler() const {
    QList<UretimSatiri> l;
    QSet<QString> var;
    for (const UretimSatiri& s : satirlar) {
        if (var.contains(s.anahtar))
            continue;
        var.insert(s.anahtar);
        UretimSatiri seri;
        seri.anahtar = s.anahtar;
        seri.sira = s.sira;
        l << seri;
    }
    std::sort(l.begin(), l.end(), [](const UretimSatiri& a, const UretimSatiri& b) {
        return a.sira != b.sira ? a.sira < b.sira : a.anahtar < b.anahtar;
    });
    return l;
}

QList<QDate> UretimRaporu::gunler() const {
    QList<QDate> l;
    for (QDate g = bas; g.isValid() && g <= bit; g = g.addDays(1))
        l << g;
    return l;
}

UretimSatiri UretimRaporu::toplam() const {
    UretimSatiri t;
    for (const UretimSatiri& s : satirlar)
        t.ekle(s);
    return t;
}

QString UretimRaporu::tamlikNotu() const {
    if (!tamGun)
        return QStringLiteral("Üretim kaydı henüz yok: rakamlar yalnız stokta kalan toplardan "
                              "sayıldı.");
    const QString gun = tamGun->toString(QStringLiteral("dd.MM.yyyy"));
    if (bas < *tamGun)
        return QStringLiteral("Rakamlar %1 tarihinden itibaren tam; öncesi yalnız stokta kalan "
                              "toplardan sayıldı.")
            .arg(gun);
    return QStringLiteral("Rakamlar tam (üretim kaydı %1 tarihinden beri tutuluyor).").arg(gun);
}
