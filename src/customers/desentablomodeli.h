#pragma once

#include "customers/musterikaydi.h"
#include "grid/kayittablomodeli.h"

// The pattern grid of the customer screen.
class DesenTabloModeli : public KayitTabloModeli<DesenKaydi> {
public:
    enum Sutun { SiraNo, MusteriAd, Kod, DesenAd, Varyant };

    explicit DesenTabloModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const DesenKaydi& d, int sutun) const override;
};
