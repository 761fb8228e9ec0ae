/*
 * Reads every row's raw value as a double once per summed column and caches it. It then answers
 * the summaries of each group or of the footer by adding up the cached values of the given rows,
 * so a rebuild reads the model only once per summed column.
 */
#include "izgaraozeti.h"

#include "core/util/sayibicimi.h"
#include "kayittablomodeli.h"

#include <QAbstractItemModel>

namespace kt {

namespace {

int ToplananSutun(const OzetTanimi& t) {
    // For example, a Toplam on column 4 with kaynak 2 sums column 2 and shows the result under
    // column 4.
    return t.kaynak < 0 ? t.sutun : t.kaynak;
}

} // namespace

IzgaraOzeti::IzgaraOzeti(const QAbstractItemModel& model, const QList<OzetTanimi>& tanimlar)
    : tanimlar_(tanimlar) {
    const int satirlar = model.rowCount();
    for (const OzetTanimi& t : tanimlar) {
        const int sutun = ToplananSutun(t);
        // Two definitions that sum the same column share one cache.
        if (t.tur != OzetTanimi::Tur::Toplam || degerler_.contains(sutun))
            continue;
        std::vector<double>& d = degerler_[sutun];
        d.reserve(size_t(satirlar));
        for (int s = 0; s < satirlar; ++s)
            d.push_back(model.index(s, sutun).data(HamDegerRolu).toDouble());
    }
}

QMap<int, QString> IzgaraOzeti::hesapla(const std::vector<int>& satirlar) const {
    QMap<int, QString> sonuc;
    for (const OzetTanimi& t : tanimlar_) {
        switch (t.tur) {
        case OzetTanimi::Tur::Metin:
            sonuc.insert(t.sutun, t.bicim);
            break;
        case OzetTanimi::Tur::Sayi:
            // Sayi counts the given rows; raw values play no part.
            sonuc.insert(t.sutun, SayiBicimle(double(satirlar.size()), t.bicim));
            break;
        case OzetTanimi::Tur::Toplam: {
            const std::vector<double>& d = *degerler_.constFind(ToplananSutun(t));
            double toplam = 0;
            for (int satir : satirlar)
                toplam += d[size_t(satir)];
            sonuc.insert(t.sutun, SayiBicimle(toplam, t.bicim));
            break;
        }
        }
    }
    return sonuc;
}

} // namespace kt
