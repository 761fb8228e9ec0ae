#pragma once

#include <QString>

namespace kt {

// Shown by DestekAdresiOku when the installation has no support address file.
inline constexpr char VarsayilanDestekAdresi[] = "https://destek.kupontakip.local";

// The last line of <programKlasoru>/<programAdi>.dat, unscrambled.
QString DestekAdresiOku(const QString& programKlasoru, const QString& programAdi);

} // namespace kt
