#include "kullanicimodeli.h"

KullaniciModeli::KullaniciModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("No"), QStringLiteral("Kulanıcı"), QStringLiteral("Şifre"),
                        QStringLiteral("Admin"), QStringLiteral("Planlama"),
                        QStringLiteral("Sevkiyat"), QStringLiteral("Raporlama"),
                        QStringLiteral("Metre Makina")},
                       Bicim{.siraNo = true, .bosSatir = false}, ust) {}

QVariant KullaniciModeli::deger(const Kullanici& k, int sutun) const {
    switch (sutun) {
    case Kulanici:
        return k.ad;
    case Sifre:
        return kMaske;
    default:
        return hamDeger(k, sutun).toBool() ? QStringLiteral("✓") : QString();
    }
}

QVariant KullaniciModeli::hamDeger(const Kullanici& k, int sutun) const {
    if (sutun >= Admin && sutun <= MetreMakina)
        return k.yetkiler[std::size_t(sutun - Admin)];
    return deger(k, sutun);
}
