#pragma once

#include "carisatiri.h"
#include "core/grid/kayittablomodeli.h"

// The ledger grid; the money columns sum their numbers, not their texts.
class CariTabloModeli : public KayitTabloModeli<CariSatiri> {
public:
    enum Sutun {
        Id,
        SevkNo,
        FirmaAd,
        Kupon,
        BirimFiyat,
        TopSayi,
        Aciklama,
        Borc,
        Odenen,
        Tarih,
        GC,
        Kulanici
    };

    explicit CariTabloModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const CariSatiri& r, int sutun) const override;
    QVariant hamDeger(const CariSatiri& r, int sutun) const override;
};
