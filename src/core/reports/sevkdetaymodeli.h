#pragma once

#include "core/grid/kayittablomodeli.h"
#include "sevkraporsatiri.h"

// The roll grid of the detail report: running number, then the rolls in the
// order of the detail statement; one empty row when there is none.
class SevkDetayModeli : public KayitTabloModeli<SevkDetaySatiri> {
public:
    enum Sutun { Nm, Metraj, Kupon, Desen, Varyant, Barkod, Kg };

    explicit SevkDetayModeli(QObject* ust = nullptr);

    // The barcode a delete of that row names, as stored without padding;
    // empty for no row or the empty placeholder row.
    QString silinecekBarkod(int satir) const;

protected:
    QVariant deger(const SevkDetaySatiri& r, int sutun) const override;
};
