#pragma once

#include "musterikaydi.h"

#include <QString>
#include <optional>

// Checks of the customer screen's entries before anything is written.
class MusteriDogrulama {
public:
    enum class Sonuc { Tamam, EksikAd, GecersizMail, GecersizFiyat };
    enum class DesenSonucu { Tamam, EksikAlan };

    static Sonuc musteri(const MusteriKaydi& girdi);
    static DesenSonucu desen(const DesenKaydi& girdi);

    // The unit price as typed ("12,5", "12.5", blank): blank is 0; anything
    // that is not a plain non-negative decimal number is refused.
    static std::optional<double> birimFiyat(const QString& metin);
    // The mail field's state while typing: an empty field shows as invalid
    // although "Ekle" accepts it.
    static bool mailRengiGecerli(const QString& metin);
};
