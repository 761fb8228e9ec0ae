#include "ayaryazici.h"

#include "karistirici.h"

AyarYazici::AyarYazici(Ayarlar& ayarlar, const QString& ayarDosyasi)
    : ayarlar_(ayarlar), dosya_(ayarDosyasi) {}

bool AyarYazici::sonuc(bool yazildi) {
    tamam_ = tamam_ && yazildi;
    return yazildi;
}

bool AyarYazici::yaz(const AyarAlani<QString>& alan, const QString& deger) {
    alan.alan(ayarlar_) = deger;
    return sonuc(dosya_.yaz(alan.bolum, alan.anahtar, alan.karisik ? kt::Karistir(deger) : deger));
}

bool AyarYazici::yaz(const AyarAlani<int>& alan, int deger) {
    alan.alan(ayarlar_) = deger;
    return sonuc(dosya_.yazTamsayi(alan.bolum, alan.anahtar, deger));
}

bool AyarYazici::yaz(const AyarAlani<qint64>& alan, qint64 deger) {
    alan.alan(ayarlar_) = deger;
    return sonuc(dosya_.yazTamsayi(alan.bolum, alan.anahtar, deger));
}

bool AyarYazici::yaz(const AyarAlani<bool>& alan, bool deger) {
    alan.alan(ayarlar_) = deger;
    return sonuc(dosya_.yazMantiksal(alan.bolum, alan.anahtar, deger));
}
