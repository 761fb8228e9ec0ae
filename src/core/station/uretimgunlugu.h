#pragma once

#include "istasyondeposu.h"

#include <optional>

class Veritabani;

// The production log (table Uretim): one row per roll a station recorded,
// written in the transaction that stores its Stok row and kept when the roll
// is shipped, so the report counts what was folded, not what is left.
class UretimGunlugu {
public:
    explicit UretimGunlugu(const Veritabani& vt) : vt_(vt) {}

    // The roll as IstasyonDeposu::ekle stored it, with the user in both modes;
    // elle: its metres were typed by hand. Throws VeritabaniHatasi.
    void yaz(const StokKaydi& kayit, bool elle) const;
    // The Stok row is being deleted at the station: its log row stops
    // counting. Run in the delete's transaction. Throws VeritabaniHatasi.
    void silindi(qint64 stokId) const;
    // The last roll logged under this barcode and not deleted; nothing when
    // the roll was recorded before the log existed. Throws VeritabaniHatasi.
    std::optional<StokKaydi> bul(const QString& barkod) const;

private:
    const Veritabani& vt_;
};
