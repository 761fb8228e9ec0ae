#include "genellistemodeli.h"

GenelListeModeli::GenelListeModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Id"), QStringLiteral("Sira No"), QStringLiteral("Metraj"),
                        QStringLiteral("Kg"), QStringLiteral("Kupon"), QStringLiteral("Barkod"),
                        QStringLiteral("Desen"), QStringLiteral("Varyant")},
                       Bicim{false, false}, ust) {}

QVariant GenelListeModeli::deger(const GenelListeSatiri& r, int sutun) const {
    switch (sutun) {
    case Id:
        return r.id;
    case SiraNo:
        return r.siraNo;
    case Metraj:
        return r.metraj;
    case Kg:
        return r.kg;
    case Kupon:
        return r.kupon;
    case Barkod:
        return r.barkod;
    case Desen:
        return r.desen;
    case Varyant:
        return r.varyant;
    default:
        return {};
    }
}

QVariant GenelListeModeli::hamDeger(const GenelListeSatiri& r, int sutun) const {
    // Texts may carry "," for "." (Ex_Nokta); sums need the number.
    if (sutun == Metraj || sutun == Kg)
        return QString(sutun == Metraj ? r.metraj : r.kg).replace(u',', u'.').toDouble();
    return deger(r, sutun);
}
