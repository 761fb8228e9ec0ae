#pragma once

#include "stoksatiri.h"
#include "toptablomodeli.h"

// The grid of the stock list.
class StokTabloModeli : public TopTabloModeli<StokSatiri> {
public:
    enum Sutun { Id, Barkod, Metraj, Kg, Musteri, TopNo, Tarih, Data1, Data6 = Data1 + 5, Saat };

    // The six data columns take the captions configured for the roll fields.
    explicit StokTabloModeli(const std::array<QString, 6>& dataBasliklari, QObject* ust = nullptr)
        : TopTabloModeli(TopSutunlari::stokListesi(dataBasliklari), ust) {}
};
