#include "sevkoturumu.h"

void SevkOturumu::yazildi(qint64 sevkNo) {
    yazdirilanNo_ = sevkNo;
    yenidenYazdir_ = false;
}

qint64 SevkOturumu::numaraAlindi(qint64 sayac) {
    const qint64 eskiNo = yazdirilanNo_.value_or(sayac);
    yenidenYazdir_ = yazdirilanNo_.has_value();
    yazdirilanNo_.reset();
    return eskiNo;
}

SevkGirdisi SevkOturumu::girdi(const QString& musteri, const QString& kim, qint64 sayac) const {
    const SevkListesi::Toplamlar t = liste_.toplamlar();
    SevkGirdisi g;
    g.musteri = musteri;
    g.topSayisi = QString::number(t.topSayisi);
    g.kupon = QString::number(t.kupon);
    g.metraj = t.metrajMetni();
    g.kg = t.kgMetni();
    g.kim = kim;
    g.liste = liste_.SevkeHazirla();
    g.sayac = sayac;
    g.yazdirilanNo = yazdirilanNo_;
    return g;
}
