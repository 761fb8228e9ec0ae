#pragma once

struct Ayarlar;

// The main menu's buttons that open a screen, and which screen each opens.
namespace AnaMenu {

enum class Dugme { MetreMakina, Planlama, Sevkiyat, Admin };
enum class Ekran {
    MakinaIstasyonu,
    StokAlma,
    MusteriTanimlama,
    Sevkiyat,
    FasoncuSevkiyat,
    GenelAyar
};

// [Sistem] Sevkiyatci turns "Metre Makina" into the stock intake and
// [Sistem] Fasoncu turns "Sevkiyat" into the outgoing stock transfer; each
// switch touches only its own button. Read at each click.
Ekran acilacakEkran(Dugme dugme, const Ayarlar& ayarlar);

} // namespace AnaMenu
