#include "kopyabaglantilari.h"

#include "ayarkaydi.h"
#include "core/config/uygulamabaglami.h"
#include "yonetimortami.h"

#include <QFile>

bool KopyaBaglantilari::ac(QString* mesaj) {
    if (!baglam_.veritabani) {
        *mesaj = QStringLiteral("VERİTABANI AÇILAMADI");
        return false;
    }
    if (!baglam_.sqliteModu) {
        if (!yerelBaglanti_.sqliteAc(baglam_.klasorler().veritabaniDosyasi(baglam_.programKlasoru),
                                     mesaj)) {
            *mesaj = QStringLiteral("VERİTABANI AÇILAMADI\r") + *mesaj;
            return false;
        }
        yerel_ = &yerelBaglanti_;
        sunucu_ = baglam_.veritabani;
        return true;
    }
    if (!QFile::exists(baglam_.klasorler().baglantiDosyasi())) {
        *mesaj = AyarKaydi::udlYokMesaji(baglam_);
        return false;
    }
    if (!ortam_.sunucuAc(sunucuBaglanti_, mesaj))
        return false;
    yerel_ = baglam_.veritabani;
    sunucu_ = &sunucuBaglanti_;
    return true;
}
