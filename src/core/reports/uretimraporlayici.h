#pragma once

#include "uretimraporu.h"
#include "vardiyalar.h"

#include <QDate>

class Veritabani;

// The periods the production report offers.
enum class UretimDonemi { Bugun, Dun, BuHafta, GecenHafta, BuAy, IkiTarih };

// Builds the production report: the log's figures of the period and, for days
// before the log began, those of the rolls still in Stok, summed per day (the
// day a shift started) and key.
class UretimRaporlayici {
public:
    UretimRaporlayici(const Veritabani& vt, Vardiyalar vardiyalar)
        : vt_(vt), vardiyalar_(std::move(vardiyalar)) {}

    // The first and last day of a period seen from bugun (weeks start on
    // Monday); IkiTarih takes bas and bit, in either order.
    static std::pair<QDate, QDate> aralik(UretimDonemi donem, const QDate& bugun,
                                          const QDate& bas = {}, const QDate& bit = {});

    // Throws VeritabaniHatasi.
    UretimRaporu hazirla(UretimGruplama gruplama, const QDate& bas, const QDate& bit) const;

    const Vardiyalar& vardiyalar() const { return vardiyalar_; }

private:
    const Veritabani& vt_;
    Vardiyalar vardiyalar_;
};
