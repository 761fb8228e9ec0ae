#include "istasyonayarlari.h"

#include "core/config/ayaryazici.h"

bool IstasyonAyarlariniYaz(AyarYazici& yazici, const std::array<QString, 8>& kutular, bool kgYaz) {
    for (int i = 0; i < 8; ++i)
        yazici.yaz(AyarAlanlari::Text(i + 1), kutular[std::size_t(i)]);
    yazici.yaz(AyarAlanlari::YAZKg, kgYaz);
    return yazici.tamam();
}
