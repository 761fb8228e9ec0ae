#pragma once

#include <array>

namespace kt {

// The help contexts the screens open (kt::YardimAc), each with its page
// "<n>.html" in the program folder's Help. A screen names its context only
// through these, so that this table is every context the program uses and
// each has its page.
namespace Yardim {

inline constexpr int AnaEkran = 0;   // main window: F1 and "p"
inline constexpr int IlkAdimlar = 1; // the main window's help button: first steps
// The settings screen ("Genel Ayar"): 4 + the index of its current page.
inline constexpr int AyarKullanici = 4;
inline constexpr int AyarHaberlesme = 5;
inline constexpr int AyarSayac = 6;
inline constexpr int AyarGenel = 7;
inline constexpr int AyarVeriTuru = 8;
inline constexpr int AyarMail = 9;
inline constexpr int Makina = 10;       // machine station
inline constexpr int Musteri = 12;      // customers page
inline constexpr int Desen = 13;        // pattern codes page
inline constexpr int Sevkiyat = 14;     // shipment screen
inline constexpr int SevkRaporu = 16;   // shipment list and shipment detail
inline constexpr int Stok = 17;         // stock list
inline constexpr int Cari = 18;         // customer ledger
inline constexpr int EtiketAyari = 20;  // label print settings
inline constexpr int StokCikis = 21;    // stock transfer out
inline constexpr int StokGiris = 22;    // stock transfer in
inline constexpr int TopSorgu = 23;     // finding any roll by its barcode
inline constexpr int UretimRaporu = 24; // production per machine, day and shift

struct Konu {
    int no;
    const char* baslik; // the page's heading
};

inline constexpr std::array<Konu, 20> Konular{{
    {AnaEkran, "Ana Ekran ve Giriş"},
    {IlkAdimlar, "İlk Adımlar"},
    {AyarKullanici, "Genel Ayar: Kullanıcı"},
    {AyarHaberlesme, "Genel Ayar: Haberleşme"},
    {AyarSayac, "Genel Ayar: Sayaç"},
    {AyarGenel, "Genel Ayar: Genel"},
    {AyarVeriTuru, "Genel Ayar: Veri Turu"},
    {AyarMail, "Genel Ayar: Mail"},
    {Makina, "Katlama Makina Programı"},
    {Musteri, "Müşteri Kaydı"},
    {Desen, "Desen Kaydı"},
    {Sevkiyat, "Sevkiyat"},
    {SevkRaporu, "Sevkiyat Raporu"},
    {Stok, "Stok Listesi"},
    {Cari, "Cari Hesap"},
    {EtiketAyari, "Etiket Ayarı"},
    {StokCikis, "Stok Çıkış (Aktarım Dosyası Yazma)"},
    {StokGiris, "Stok Giriş (Aktarım Dosyası Okuma)"},
    {TopSorgu, "Top Sorgula"},
    {UretimRaporu, "Üretim Raporu"},
}};

// The settings screen's context of its page 0..5.
constexpr int AyarSayfasi(int sira) {
    return AyarKullanici + sira;
}

} // namespace Yardim

} // namespace kt
