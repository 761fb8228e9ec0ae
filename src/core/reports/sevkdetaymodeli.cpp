#include "sevkdetaymodeli.h"

SevkDetayModeli::SevkDetayModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Nm"), QStringLiteral("Metraj"), QStringLiteral("Kupon"),
                        QStringLiteral("Desen"), QStringLiteral("Varyant"),
                        QStringLiteral("Barkod"), QStringLiteral("Kg.")},
                       ust) {}

QString SevkDetayModeli::silinecekBarkod(int satir) const {
    const SevkDetaySatiri* r = kayit(satir);
    return r ? r->barkod.trimmed() : QString();
}

QVariant SevkDetayModeli::deger(const SevkDetaySatiri& r, int sutun) const {
    switch (sutun) {
    case Metraj:
        return QString::number(r.metraj, 'f', 2);
    case Kupon:
        return r.kupon;
    case Desen:
        return r.desen;
    case Varyant:
        return r.varyant;
    case Barkod:
        return r.barkod;
    case Kg:
        return QString::number(r.kg, 'f', 2);
    default:
        return {};
    }
}
