#pragma once

#include "core/grid/kayittablomodeli.h"
#include "genelliste.h"

// The grid of the general list, in the order of the Desen index.
class GenelListeModeli : public KayitTabloModeli<GenelListeSatiri> {
public:
    enum Sutun { Id, SiraNo, Metraj, Kg, Kupon, Barkod, Desen, Varyant };

    explicit GenelListeModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const GenelListeSatiri& r, int sutun) const override;
    QVariant hamDeger(const GenelListeSatiri& r, int sutun) const override;
};
