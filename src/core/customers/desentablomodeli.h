#pragma once

#include "core/grid/kayittablomodeli.h"
#include "musterikaydi.h"

// The pattern grid of the customer screen.
class DesenTabloModeli : public KayitTabloModeli<DesenKaydi> {
public:
    enum Sutun { SiraNo, MusteriAd, Kod, DesenAd, Varyant };

    explicit DesenTabloModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const DesenKaydi& d, int sutun) const override;
};
