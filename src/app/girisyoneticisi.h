#pragma once

#include "admin/kullanicideposu.h"

#include <QString>

class Veritabani;
struct UygulamaBaglami;

// What the main window shows after one press of "&Tamam".
struct GirisSonucu {
    enum class Durum {
        Yok,       // empty box: nothing happens
        Girdi,     // logged in
        Yanlis,    // wrong password, try again
        Sonlandir, // wrong password for the third time in this run: the program ends
    };
    Durum durum = Durum::Yok;
    bool master = false;
    QString etiket;      // label text after a login
    Yetkiler yetkiler{}; // buttons to enable
    QString hataMetni;   // text of the "STOP" box after a wrong password
};

// The login: master entries, the look-up in `Yava`, the rights and the count of
// failed attempts, which lives as long as the process and only grows.
class GirisYoneticisi {
public:
    static constexpr int kIzinVerilenHata = 2;

    GirisYoneticisi(Veritabani& vt, UygulamaBaglami& baglam);

    GirisSonucu girisYap(const QString& yazilan);
    int hataSayisi() const { return hataSayisi_; }

private:
    bool masterMi(const QString& yazilan) const;
    void sevkNoHazirla();

    Veritabani& vt_;
    UygulamaBaglami& baglam_;
    KullaniciDeposu depo_;
    int hataSayisi_ = 0;
};
