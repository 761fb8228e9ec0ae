#include "kayitdene.h"

#include "core/util/hatabildirimi.h"

namespace kt {

QString KisaNeden(VeritabaniHatasi::Tur tur) {
    switch (tur) {
    case VeritabaniHatasi::Tur::Baglanti:
        return QStringLiteral("VERİTABANINA BAĞLANILAMIYOR");
    case VeritabaniHatasi::Tur::Mesgul:
        return QStringLiteral("VERİTABANI MEŞGUL. TEKRAR DENEYİN");
    case VeritabaniHatasi::Tur::Kisit:
        return QStringLiteral("BU KAYIT ZATEN VAR");
    case VeritabaniHatasi::Tur::ZamanAsimi:
        return QStringLiteral("VERİTABANI ZAMANINDA YANIT VERMEDİ. TEKRAR DENEYİN");
    case VeritabaniHatasi::Tur::Diger:
        break;
    }
    return QStringLiteral("VERİTABANI HATASI");
}

void KayitHatasiBildir(const VeritabaniHatasi& hata) {
    HataBildir(QStringLiteral("KAYIT YAPILAMADI"), QString::fromUtf8(hata.what()),
               KisaNeden(hata.tur()));
}

bool KayitDene(const std::function<void()>& islem) {
    try {
        islem();
        return true;
    } catch (const VeritabaniHatasi& hata) {
        KayitHatasiBildir(hata);
        return false;
    }
}

} // namespace kt
