#include "gunlukyedek.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/cevrimiciyedek.h"
#include "core/util/dosya.h"
#include "core/util/hatabildirimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString gunMetni(const QDate& gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

void basarisiz(const QString& hata) {
    kt::HataBildir(QStringLiteral("GÜNLÜK YEDEK ALINAMADI"), hata,
                   QStringLiteral("Yedek yazılamadı; önceki yedekler silinmedi."));
}

} // namespace

QString GunlukYedek::kopyaDosyasi(const UygulamaBaglami& baglam, const QDate& gun) {
    return baglam.klasorler().yedekKlasoru(gun) + u'/' + baglam.programAdi + QStringLiteral(".db");
}

bool GunlukYedek::gerekliMi(const UygulamaBaglami& baglam, const QDate& bugun) {
    const Ayarlar& a = baglam.ayarlar;
    if (!baglam.sqliteModu || !a.Yedekleme || a.NetBool || a.Gun == gunMetni(bugun))
        return false;
    if (QFileInfo::exists(kopyaDosyasi(baglam, bugun)))
        return false;
    // A first start has no database yet: nothing to keep, nothing to report.
    return QFileInfo::exists(baglam.klasorler().veritabaniDosyasi(baglam.programKlasoru));
}

void GunlukYedek::eskiyiSil(const UygulamaBaglami& baglam, const QDate& gun) {
    if (QFile::exists(kopyaDosyasi(baglam, gun)))
        kt::KlasorSil(baglam.klasorler().yedekKlasoru(gun), true);
}

bool GunlukYedek::kopyala(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                          QString* hata) {
    QString neden;
    const QString klasor = baglam.klasorler().yedekKlasoru(bugun);
    bool tamam = QDir().mkpath(klasor);
    if (!tamam)
        neden = klasor + QStringLiteral(": klasör açılamadı.");
    else
        tamam = CevrimiciYedek::al(vt, kopyaDosyasi(baglam, bugun), &neden);
    if (!tamam)
        basarisiz(neden);
    if (hata)
        *hata = neden;
    return tamam;
}

bool GunlukYedek::yap(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                      QString* hata) {
    if (!kopyala(baglam, vt, bugun, hata))
        return false;
    eskiyiSil(baglam, bugun.addDays(-kSaklamaGunu));
    return true;
}

bool GunlukYedek::simdiYap(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                           QString* hata) {
    if (!kopyala(baglam, vt, bugun, hata))
        return false;
    for (int gun = kSaklamaGunu; gun <= 2 * kSaklamaGunu + 1; ++gun)
        eskiyiSil(baglam, bugun.addDays(-gun));
    return true;
}
