#include "util/izgaraozeti.h"

#include "util/kayittablomodeli.h"
#include "util/sayibicimi.h"

#include <QAbstractItemModel>

namespace kt {

QMap<int, QString> OzetleriHesapla(const QAbstractItemModel& model, const QList<int>& satirlar,
                                   const QList<OzetTanimi>& tanimlar) {
    QMap<int, QString> sonuc;
    for (const OzetTanimi& t : tanimlar) {
        switch (t.tur) {
        case OzetTanimi::Tur::Metin:
            sonuc.insert(t.sutun, t.bicim);
            break;
        case OzetTanimi::Tur::Sayi:
            sonuc.insert(t.sutun, SayiBicimle(double(satirlar.size()), t.bicim));
            break;
        case OzetTanimi::Tur::Toplam: {
            double toplam = 0;
            const int kaynak = t.kaynak < 0 ? t.sutun : t.kaynak;
            for (int satir : satirlar)
                toplam += model.index(satir, kaynak).data(HamDegerRolu).toDouble();
            sonuc.insert(t.sutun, SayiBicimle(toplam, t.bicim));
            break;
        }
        }
    }
    return sonuc;
}

} // namespace kt
