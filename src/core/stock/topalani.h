#pragma once

// The fields of a roll that the stock grids show.
enum class TopAlani {
    Id,
    Barkod,
    TopNo,
    Metraj,
    Kg,
    Musteri,
    Islem,
    Tarih,
    Data1,
    Data2,
    Data3,
    Data4,
    Data5,
    Data6,
    Saat,
    MakNo,
};

// The free roll field Data1 + i (0..5).
constexpr TopAlani DataAlani(int i) {
    return TopAlani(int(TopAlani::Data1) + i);
}
