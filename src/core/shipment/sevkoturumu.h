#pragma once

#include "sevkkaydi.h"
#include "sevklistesi.h"

#include <QString>
#include <optional>

// The state of the one shipment the screen builds: its lists, whether a roll
// barcode was read, the number a packing list went out under and whether it
// was stored. The screen shows it; the rules about it live here.
class SevkOturumu {
public:
    SevkListesi& liste() { return liste_; }
    const SevkListesi& liste() const { return liste_; }

    // A barcode of a roll's length reached the look-up.
    void okundu() { okundu_ = true; }
    // Closing must ask first: a roll was read and the shipment is not stored.
    bool kapatmadanSorulmali() const { return okundu_ && !kaydedildi_; }
    void kaydedildi() { kaydedildi_ = true; }
    bool kaydedildiMi() const { return kaydedildi_; }

    // A packing list went out under that number.
    void yazildi(qint64 sevkNo);
    // Another station took the number: returns the number the operator knew
    // (the printed one, else the counter). After a printed list the save waits
    // for a new print.
    qint64 numaraAlindi(qint64 sayac);
    bool yenidenYazdirilmali() const { return yenidenYazdir_; }

    // The save's input: the included rolls and their totals as the screen
    // shows them.
    SevkGirdisi girdi(const QString& musteri, const QString& kim, qint64 sayac) const;

private:
    SevkListesi liste_;
    bool okundu_ = false;
    bool kaydedildi_ = false;
    std::optional<qint64> yazdirilanNo_;
    bool yenidenYazdir_ = false;
};
