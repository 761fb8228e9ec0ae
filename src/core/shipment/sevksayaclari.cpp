#include "sevksayaclari.h"

#include "core/config/ayaryazici.h"
#include "core/config/uygulamabaglami.h"
#include "core/util/hatabildirimi.h"

namespace SevkSayaclari {

QString kisaTarih(const QDate& gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

int gunlukSayi(const UygulamaBaglami& b, const QDate& bugun) {
    return b.ayarlar.SevkTarih == kisaTarih(bugun) ? b.ayarlar.SevkSay : 0;
}

bool kayittanSonra(UygulamaBaglami& b, qint64 sevkNo, int& gunluk) {
    b.siradakiSevkNo = sevkNo + 1;
    ++gunluk;
    AyarYazici yazici(b.ayarlar, b.ayarDosyasi());
    yazici.birlikte();
    yazici.yaz(AyarAlanlari::SevkNo, b.siradakiSevkNo);
    yazici.yaz(AyarAlanlari::SevkSay, gunluk);
    return yazici.kaydet() && yazici.tamam();
}

void yazilamadi(const UygulamaBaglami& b) {
    if (b.ayarlar.dosyaOkunamadi)
        return;
    kt::HataBildir(QStringLiteral("SEVK SAYACI YAZILAMADI"),
                   QStringLiteral("shipment counters not written: ") + b.ayarDosyasi(),
                   QStringLiteral("Sevk sayaçları ayar dosyasına yazılamadı: ") + b.ayarDosyasi());
}

bool kapanista(UygulamaBaglami& b, const QDate& bugun) {
    return AyarYazici(b.ayarlar, b.ayarDosyasi()).yaz(AyarAlanlari::SevkTarih, kisaTarih(bugun));
}

} // namespace SevkSayaclari
