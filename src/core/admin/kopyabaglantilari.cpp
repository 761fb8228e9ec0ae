#include "kopyabaglantilari.h"

#include "ayarkaydi.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "yonetimortami.h"

#include <QFile>

bool KopyaBaglantilari::ac(Veritabani& yerel, Veritabani& sunucu, QString* mesaj) const {
    if (!baglam_.veritabani) {
        *mesaj = QStringLiteral("VERİTABANI AÇILAMADI");
        return false;
    }
    if (baglam_.sqliteModu && !QFile::exists(baglam_.klasorler().baglantiDosyasi())) {
        *mesaj = AyarKaydi::udlYokMesaji(baglam_);
        return false;
    }
    // In SQLite mode the file the program works on, in server mode this
    // station's own file in the program folder.
    const QString dosya = baglam_.sqliteModu
                              ? baglam_.veritabaniDosyasi()
                              : baglam_.klasorler().veritabaniDosyasi(baglam_.programKlasoru);
    if (!yerel.sqliteAc(dosya, mesaj)) {
        *mesaj = QStringLiteral("VERİTABANI AÇILAMADI\r") + *mesaj;
        return false;
    }
    return ortam_.sunucuAc(sunucu, mesaj);
}
