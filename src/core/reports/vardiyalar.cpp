#include "vardiyalar.h"

#include <algorithm>

namespace {
// A function, not a static: settings are read during other files' static set-up.
QString vardiyaSaatBicimi() {
    return QStringLiteral("HH:mm");
}
} // namespace

Vardiyalar::Vardiyalar(const QList<QTime>& baslangiclar) {
    for (const QTime& t : baslangiclar) {
        const QTime dakika(t.hour(), t.minute());
        if (t.isValid() && !baslangiclar_.contains(dakika))
            baslangiclar_ << dakika;
    }
    if (baslangiclar_.isEmpty())
        baslangiclar_ << QTime(0, 0);
    for (int i = 0; i < baslangiclar_.size(); ++i)
        sira_ << i;
    std::sort(sira_.begin(), sira_.end(),
              [this](int a, int b) { return baslangiclar_[a] < baslangiclar_[b]; });
}

Vardiyalar Vardiyalar::metinden(const QString& metin) {
    QList<QTime> l;
    for (const QString& p : metin.split(u',', Qt::SkipEmptyParts))
        l << QTime::fromString(p.trimmed(), vardiyaSaatBicimi());
    return Vardiyalar(l);
}

QString Vardiyalar::metne(const QList<QTime>& baslangiclar) {
    QStringList l;
    for (const QTime& t : baslangiclar)
        l << t.toString(vardiyaSaatBicimi());
    return l.join(u',');
}

bool Vardiyalar::gecerliMi(const QString& metin) {
    const QStringList parcalar = metin.split(u',');
    return std::all_of(parcalar.begin(), parcalar.end(), [](const QString& p) {
        return QTime::fromString(p.trimmed(), vardiyaSaatBicimi()).isValid();
    });
}

QString Vardiyalar::ad(int vardiya) const {
    if (vardiya < 0 || vardiya >= sayi())
        return {};
    const int yer = int(sira_.indexOf(vardiya));
    const QTime bitis = baslangiclar_[sira_[(yer + 1) % sayi()]];
    return QStringLiteral("%1. Vardiya (%2-%3)")
        .arg(vardiya + 1)
        .arg(baslangiclar_[vardiya].toString(vardiyaSaatBicimi()),
             bitis.toString(vardiyaSaatBicimi()));
}

Vardiyalar::Yer Vardiyalar::kovadan(const QDate& tarih, int kova) const {
    if (kova <= 0)
        return {tarih.addDays(-1), sira_.last()};
    return {tarih, sira_[std::min(kova, sayi()) - 1]};
}

Vardiyalar::Yer Vardiyalar::bul(const QDateTime& an) const {
    const QTime saat = an.time();
    int kova = 0;
    for (const int i : sira_)
        kova += baslangiclar_[i] <= saat ? 1 : 0;
    return kovadan(an.date(), kova);
}

QStringList Vardiyalar::siraliSinirlar() const {
    QStringList l;
    for (const int i : sira_)
        l << baslangiclar_[i].toString(QStringLiteral("HH:mm:ss"));
    return l;
}

bool Vardiyalar::geceyeTasar() const {
    return baslangiclar_[sira_.first()] != QTime(0, 0);
}
