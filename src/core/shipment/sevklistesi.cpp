#include "sevklistesi.h"

#include <QStringList>
#include <algorithm>

SevkListesi::Yer SevkListesi::yer(int n) {
    const int k = std::min((n - 1) / ListeBoyu + 1, ListeSayisi);
    return {k, n - ListeBoyu * (k - 1)};
}

int SevkListesi::sayfa(int n) {
    return std::min((n - 1) / SayfaBoyu + 1, ListeSayisi / 2);
}

SevkListesi::Yer SevkListesi::ekle(SevkTopu top) {
    top.nm = sonNo() + 1;
    top.dahil = true;
    toplar_.append(std::move(top));
    return yer(sonNo());
}

bool SevkListesi::varMi(const QString& barkod) const {
    return std::any_of(toplar_.begin(), toplar_.end(),
                       [&barkod](const SevkTopu& t) { return t.barkod == barkod; });
}

QList<SevkTopu> SevkListesi::liste(int k) const {
    QList<SevkTopu> l;
    for (const SevkTopu& t : toplar_)
        if (yer(t.nm).liste == k)
            l.append(t);
    return l;
}

bool SevkListesi::listeGorunur(int k) const {
    return k == 1 || (sonNo() > 0 && yer(sonNo()).liste >= k);
}

void SevkListesi::setDahil(int n, bool dahil) {
    if (n >= 1 && n <= sonNo())
        toplar_[n - 1].dahil = dahil;
}

void SevkListesi::disla(const QStringList& barkodlar) {
    for (SevkTopu& t : toplar_)
        if (barkodlar.contains(t.barkod))
            t.dahil = false;
}

SevkListesi::Toplamlar SevkListesi::toplamlar() const {
    Toplamlar t;
    for (const SevkTopu& top : toplar_) {
        if (!top.dahil)
            continue;
        ++t.topSayisi;
        t.kupon += top.kupon;
        t.metraj += top.mt.toDouble();
        t.kg += top.kg.toDouble();
    }
    return t;
}

QList<HazirTop> SevkListesi::SevkeHazirla() const {
    QList<HazirTop> l;
    for (const SevkTopu& t : toplar_)
        if (t.dahil)
            l.append({int(l.size()) + 1, t});
    return l;
}
