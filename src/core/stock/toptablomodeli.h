#pragma once

#include "core/grid/kayittablomodeli.h"
#include "topsutunlari.h"

// A stock grid: rolls under the roll columns it is given.
template <typename Kayit> class TopTabloModeli : public KayitTabloModeli<Kayit> {
public:
    TopTabloModeli(TopSutunlari sutunlar, QObject* ust)
        : KayitTabloModeli<Kayit>(sutunlar.basliklar(), {false, false}, ust),
          sutunlar_(std::move(sutunlar)) {}

protected:
    QVariant deger(const Kayit& r, int sutun) const override { return sutunlar_.deger(r, sutun); }
    QVariant hamDeger(const Kayit& r, int sutun) const override {
        return sutunlar_.hamDeger(r, sutun);
    }

private:
    TopSutunlari sutunlar_;
};
