#include "desentablomodeli.h"

DesenTabloModeli::DesenTabloModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Sira No"), QStringLiteral("Müşteri Adı"),
                        QStringLiteral("Desen Kodu"), QStringLiteral("Desen Adı"),
                        QStringLiteral("Varyantı")},
                       ust) {}

QVariant DesenTabloModeli::deger(const DesenKaydi& d, int sutun) const {
    switch (sutun) {
    case MusteriAd:
        return d.musteriAd;
    case Kod:
        return d.kod;
    case DesenAd:
        return d.desenAd;
    case Varyant:
        return d.varyant;
    default:
        return {};
    }
}
