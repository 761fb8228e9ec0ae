#pragma once

#include <QString>
#include <array>

struct Ayarlar;

// What the station remembers when it closes: the eight boxes' texts
// (customer, pattern code, label fields 1..6) in [Text] 1..8 and the weight
// switch in [Barcod] YAZKg. Writes the settings file key by key and, when
// ayarlar is given, the application context too. False when the file could
// not be written.
bool IstasyonAyarlariniYaz(const QString& ayarDosyasi, const std::array<QString, 8>& kutular,
                           bool kgYaz, Ayarlar* ayarlar = nullptr);
