#include "ayaryazici.h"

#include "karistirici.h"

AyarYazici::AyarYazici(Ayarlar& ayarlar, const QString& ayarDosyasi)
    : ayarlar_(ayarlar), dosya_(ayarDosyasi) {}

// Settings read from the defaults for want of the file stay in memory for the
// whole run: each write reads the file again and would otherwise succeed once
// the file is back, with a default beside the real keys.
bool AyarYazici::dosyayaYazilabilir() {
    if (ayarlar_.dosyaOkunamadi)
        tamam_ = false;
    return !ayarlar_.dosyaOkunamadi;
}

bool AyarYazici::sonuc(bool yazildi) {
    tamam_ = tamam_ && yazildi;
    return yazildi;
}

bool AyarYazici::yaz(const AyarAlani<QString>& alan, const QString& deger) {
    alan.alan(ayarlar_) = deger;
    return dosyayaYazilabilir() &&
           sonuc(dosya_.yaz(alan.bolum, alan.anahtar, alan.karisik ? kt::Karistir(deger) : deger));
}

bool AyarYazici::yaz(const AyarAlani<int>& alan, int deger) {
    alan.alan(ayarlar_) = deger;
    return dosyayaYazilabilir() && sonuc(dosya_.yazTamsayi(alan.bolum, alan.anahtar, deger));
}

bool AyarYazici::yaz(const AyarAlani<qint64>& alan, qint64 deger) {
    alan.alan(ayarlar_) = deger;
    return dosyayaYazilabilir() && sonuc(dosya_.yazTamsayi(alan.bolum, alan.anahtar, deger));
}

bool AyarYazici::yaz(const AyarAlani<bool>& alan, bool deger) {
    alan.alan(ayarlar_) = deger;
    return dosyayaYazilabilir() && sonuc(dosya_.yazMantiksal(alan.bolum, alan.anahtar, deger));
}
