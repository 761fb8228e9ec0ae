#pragma once

#include "core/grid/kayittablomodeli.h"
#include "sevkraporsatiri.h"

// The grid of the shipment list.
class SevkRaporModeli : public KayitTabloModeli<SevkRaporSatiri> {
public:
    enum Sutun { Firma, SevkNo, TopSayi, Kupon, Metraj, Kg, Tarih, Saat, Kim };

    explicit SevkRaporModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const SevkRaporSatiri& r, int sutun) const override;
    QVariant hamDeger(const SevkRaporSatiri& r, int sutun) const override;
};
