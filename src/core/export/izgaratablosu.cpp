#include "izgaratablosu.h"

#include "core/grid/izgaragruplari.h"
#include "core/grid/kayittablomodeli.h"

namespace kt {
namespace {

bool SayiMi(const QVariant& deger) {
    switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QVariant Hucre(const QModelIndex& hucre) {
    const QVariant ham = hucre.data(HamDegerRolu);
    return SayiMi(ham) ? ham : QVariant(hucre.data(Qt::DisplayRole).toString());
}

void SatirlariEkle(const IzgaraGruplari& gruplar, const QModelIndex& ust,
                   const QList<int>& sutunlar, DisaAktarimTablosu& tablo) {
    for (int r = 0; r < gruplar.rowCount(ust); ++r) {
        const QModelIndex ilk = gruplar.index(r, 0, ust);
        QVariantList satir;
        if (gruplar.grupSatiriMi(ilk)) {
            const QMap<int, QString> ozetler = gruplar.grupOzetleri(ilk);
            for (int i = 0; i < sutunlar.size(); ++i)
                satir << (i == 0 ? ilk.data().toString() : ozetler.value(sutunlar[i]));
            tablo.satirlar << satir;
            tablo.gorunenSayilar << QStringList();
            SatirlariEkle(gruplar, ilk, sutunlar, tablo);
            continue;
        }
        // Numbers stay numbers; the web page writes them as the grid shows them.
        QStringList gorunen;
        for (int s : sutunlar) {
            const QModelIndex hucre = gruplar.index(r, s, ust);
            satir << Hucre(hucre);
            gorunen << (SayiMi(satir.back()) ? hucre.data(Qt::DisplayRole).toString() : QString());
        }
        tablo.satirlar << satir;
        tablo.gorunenSayilar << gorunen;
    }
}

} // namespace

DisaAktarimTablosu IzgaraTablosu(const IzgaraGruplari& gruplar, const QList<int>& sutunlar) {
    DisaAktarimTablosu tablo;
    for (int s : sutunlar)
        tablo.basliklar << gruplar.headerData(s, Qt::Horizontal).toString();
    tablo.satirlar.reserve(qsizetype(gruplar.tumKaynakSatirlari().size()));
    tablo.gorunenSayilar.reserve(tablo.satirlar.capacity());
    SatirlariEkle(gruplar, {}, sutunlar, tablo);
    const QMap<int, QString> alt = gruplar.altToplamlar();
    if (!alt.isEmpty()) {
        for (int s : sutunlar)
            tablo.altBilgi << alt.value(s);
    }
    return tablo;
}

} // namespace kt
