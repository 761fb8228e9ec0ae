#pragma once

#include "core/grid/kayittablomodeli.h"
#include "uretimraporu.h"

// The grid of the production report: one row per day and key.
class UretimRaporuModeli : public KayitTabloModeli<UretimSatiri> {
public:
    enum Sutun { Gun, Anahtar, TopSayisi, Metraj, Kg, Ortalama, IlkTop, SonTop };

    explicit UretimRaporuModeli(QObject* ust = nullptr);

    // The rows of a report; the key column sorts as its grouping orders it.
    void setRapor(const UretimRaporu& rapor);

    // The key column's heading for a grouping; parti: the heading of label
    // field 1 ([Panel] Sol_1).
    static QString anahtarBasligi(UretimGruplama g, const QString& parti);

protected:
    QVariant deger(const UretimSatiri& s, int sutun) const override;
    QVariant hamDeger(const UretimSatiri& s, int sutun) const override;

private:
    UretimGruplama gruplama_ = UretimGruplama::Makina;
};
