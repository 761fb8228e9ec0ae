#include "musteritablomodeli.h"

MusteriTabloModeli::MusteriTabloModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Sira No"), QStringLiteral("Müşteri Adı "),
                        QStringLiteral("Adres"), QStringLiteral("Mail Adresi"),
                        QStringLiteral("Birim Fiyat"), QStringLiteral("Tel"),
                        QStringLiteral("Yetkili")},
                       ust) {}

QVariant MusteriTabloModeli::deger(const MusteriKaydi& m, int sutun) const {
    switch (sutun) {
    case Ad:
        return m.ad;
    case Adres:
        return m.adres;
    case Mail:
        return m.mail;
    case BirimFiyat:
        return m.birimFiyat;
    case Tel:
        return m.tel;
    case Yetkili:
        return m.yetkili;
    default:
        return {};
    }
}

QVariant MusteriTabloModeli::hamDeger(const MusteriKaydi& m, int sutun) const {
    if (sutun == BirimFiyat)
        return m.birimFiyat.toDouble();
    return deger(m, sutun);
}
