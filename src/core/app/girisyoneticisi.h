#pragma once

#include "core/admin/kullanicideposu.h"

#include <QString>
#include <optional>

class Veritabani;
struct Ayarlar;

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
    QString etiket;       // label text after a login
    QString kullaniciAdi; // the context's KullaniciAdi after a login
    Yetkiler yetkiler{};  // buttons to enable
    QString hataMetni;    // text of the "STOP" box after a wrong password
};

// The login: master entries, the look-up in `Yava`, the rights and the count of
// failed attempts, which lives as long as the process and only grows. The
// caller takes the user's name from the result.
class GirisYoneticisi {
public:
    static constexpr int kIzinVerilenHata = 2;

    // ayarlar: the master code and word come from [Yonetim].
    GirisYoneticisi(Veritabani& vt, const Ayarlar& ayarlar);

    GirisSonucu girisYap(const QString& yazilan);
    int hataSayisi() const { return hataSayisi_; }
    // SQLite mode with an open database: the shipment counter after a login,
    // by the one rule for the next number (never below taban, the counter so
    // far). Kept apart from the login, whose result must not depend on it.
    // Throws VeritabaniHatasi.
    std::optional<qint64> siradakiSevkNo(qint64 taban = 0) const;

private:
    bool masterMi(const QString& yazilan) const;
    static void girdi(GirisSonucu& s, const QString& ad);

    Veritabani& vt_;
    const Ayarlar& ayarlar_;
    KullaniciDeposu depo_;
    int hataSayisi_ = 0;
};
