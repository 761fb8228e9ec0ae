#include "core/app/anamenu.h"
#include "core/config/ayarlar.h"

#include <gtest/gtest.h>

namespace {

using AnaMenu::Dugme;
using AnaMenu::Ekran;

TEST(AnaMenu, EachSwitchTurnsOnlyItsOwnButton) {
    const struct {
        Dugme dugme;
        bool sevkiyatci;
        bool fasoncu;
        Ekran ekran;
    } durumlar[] = {
        {Dugme::MetreMakina, false, false, Ekran::MakinaIstasyonu},
        {Dugme::MetreMakina, true, false, Ekran::StokAlma},
        {Dugme::MetreMakina, false, true, Ekran::MakinaIstasyonu},
        {Dugme::MetreMakina, true, true, Ekran::StokAlma},
        {Dugme::Sevkiyat, false, false, Ekran::Sevkiyat},
        {Dugme::Sevkiyat, false, true, Ekran::FasoncuSevkiyat},
        {Dugme::Sevkiyat, true, false, Ekran::Sevkiyat},
        {Dugme::Sevkiyat, true, true, Ekran::FasoncuSevkiyat},
        {Dugme::Planlama, true, true, Ekran::MusteriTanimlama},
        {Dugme::Admin, true, true, Ekran::GenelAyar},
    };
    for (const auto& d : durumlar) {
        Ayarlar a;
        a.Sevkiyatci = d.sevkiyatci;
        a.Fasoncu = d.fasoncu;
        EXPECT_EQ(AnaMenu::acilacakEkran(d.dugme, a), d.ekran)
            << int(d.dugme) << " Sevkiyatci " << d.sevkiyatci << " Fasoncu " << d.fasoncu;
    }
}

} // namespace
