#include "anamenu.h"

#include "core/config/ayarlar.h"

namespace AnaMenu {

Ekran acilacakEkran(Dugme dugme, const Ayarlar& ayarlar) {
    switch (dugme) {
    case Dugme::MetreMakina:
        return ayarlar.Sevkiyatci ? Ekran::StokAlma : Ekran::MakinaIstasyonu;
    case Dugme::Planlama:
        return Ekran::MusteriTanimlama;
    case Dugme::Sevkiyat:
        return ayarlar.Fasoncu ? Ekran::FasoncuSevkiyat : Ekran::Sevkiyat;
    case Dugme::Admin:
        break;
    }
    return Ekran::GenelAyar;
}

} // namespace AnaMenu
