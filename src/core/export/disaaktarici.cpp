#include "disaaktarici.h"

#include <QDir>
#include <QSaveFile>

namespace kt {

bool DisaAktarici::kaydet(const QString& dosyaAdi,
                          const std::function<void(QIODevice&)>& icerikYaz) {
    hata_.clear();
    QSaveFile dosya(dosyaAdi);
    const QString ad = QDir::toNativeSeparators(dosyaAdi);
    if (!dosya.open(QIODevice::WriteOnly))
        return basarisiz(QStringLiteral("Dosya açılamadı: %1 (%2)").arg(ad, dosya.errorString()));
    icerikYaz(dosya);
    if (!dosya.commit())
        return basarisiz(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(ad, dosya.errorString()));
    return true;
}

bool DisaAktarici::basarisiz(const QString& neden) {
    hata_ = neden;
    return false;
}

} // namespace kt
