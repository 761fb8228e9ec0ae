#pragma once

#include "core/grid/kayittablomodeli.h"
#include "musterikaydi.h"

// The customer grid of the customer screen.
class MusteriTabloModeli : public KayitTabloModeli<MusteriKaydi> {
public:
    enum Sutun { SiraNo, Ad, Adres, Mail, BirimFiyat, Tel, Yetkili };

    explicit MusteriTabloModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const MusteriKaydi& m, int sutun) const override;
    // The unit price as a number (the shown text is the stored one).
    QVariant hamDeger(const MusteriKaydi& m, int sutun) const override;
};
