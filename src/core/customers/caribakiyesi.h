#pragma once

#include "carisatiri.h"

#include <QString>
#include <optional>

// The balance caption and value of the ledger after a reload.
struct CariBakiyesi {
    enum class Yukleme {
        Tam,   // opening, "Tüm Liste", after "Sil"
        Secim, // a chosen customer, after a payment or the right-click delete
    };

    QString baslik;
    QString deger;

    // No sums (no entries, or not numbers) show "0" and keep the caption.
    static CariBakiyesi Hesapla(const std::optional<CariToplam>& toplam, Yukleme yukleme,
                                const QString& oncekiBaslik);
};
