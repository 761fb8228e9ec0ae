#pragma once

#include <QString>
#include <array>

class AyarYazici;

// What the station remembers when it closes: the eight boxes' texts
// (customer, pattern code, label fields 1..6) in [Text] 1..8 and the weight
// switch in [Barcod] YAZKg. False when the file could not be written.
bool IstasyonAyarlariniYaz(AyarYazici& yazici, const std::array<QString, 8>& kutular, bool kgYaz);
