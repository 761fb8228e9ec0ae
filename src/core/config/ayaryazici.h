#pragma once

#include "ayaralanlari.h"
#include "inidosya.h"

#include <QString>

struct Ayarlar;

// The one way the program changes a setting while it runs: the key is written
// to the settings file (other keys and comments stay) and the value goes into
// the settings in memory, so that the screens and the file agree. Memory is
// updated even when the file cannot be written; the write's result says so.
// Settings taken while the file could not be read are never written.
class AyarYazici {
public:
    AyarYazici(Ayarlar& ayarlar, const QString& ayarDosyasi);

    // A key marked karisik is stored scrambled (kt::Karistir); memory keeps it readable.
    bool yaz(const AyarAlani<QString>& alan, const QString& deger);
    bool yaz(const AyarAlani<int>& alan, int deger);
    bool yaz(const AyarAlani<qint64>& alan, qint64 deger);
    bool yaz(const AyarAlani<bool>& alan, bool deger);

    // Several keys in one write of the file: the writes after birlikte() wait
    // for kaydet(). Returns what kaydet() returned.
    void birlikte() { dosya_.ertele(); }
    bool kaydet() { return dosyayaYazilabilir() && sonuc(dosya_.kaydet()); }

    // False when any write since construction failed.
    bool tamam() const { return tamam_; }

private:
    bool dosyayaYazilabilir();
    bool sonuc(bool yazildi);

    Ayarlar& ayarlar_;
    IniDosya dosya_;
    bool tamam_ = true;
};
