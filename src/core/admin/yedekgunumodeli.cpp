#include "yedekgunumodeli.h"

YedekGunuModeli::YedekGunuModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("No"), QStringLiteral("Gün"), QStringLiteral("Boyut"),
                        QStringLiteral("Sevk Sayısı"), QStringLiteral("Son Sevk No"),
                        QStringLiteral("Tür")},
                       Bicim{.siraNo = true, .bosSatir = false}, ust) {}

QString YedekGunuModeli::boyutMetni(qint64 bayt) {
    constexpr qint64 kKb = 1024;
    if (bayt < kKb * kKb)
        return QString::number((bayt + kKb - 1) / kKb) + QStringLiteral(" KB");
    return QString::number(double(bayt) / double(kKb * kKb), 'f', 2) + QStringLiteral(" MB");
}

QString YedekGunuModeli::zamanMetni(const YedekGunu& y) {
    return y.oncekiVeriMi() ? y.saklanma.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                            : y.gun.toString(QStringLiteral("dd.MM.yyyy"));
}

QVariant YedekGunuModeli::deger(const YedekGunu& y, int sutun) const {
    switch (sutun) {
    case Gun:
        return zamanMetni(y);
    case Tur:
        return y.oncekiVeriMi() ? QStringLiteral("Geri yükleme öncesi")
                                : QStringLiteral("Günlük yedek");
    case Boyut:
        return boyutMetni(y.boyut);
    case SevkSayisi:
        return y.okunabildi ? QVariant(y.sevkSayisi) : QVariant(QStringLiteral("okunamadı"));
    case SonSevkNo:
        if (!y.okunabildi)
            return QStringLiteral("okunamadı");
        return y.sonSevkNo ? QVariant(*y.sonSevkNo) : QVariant(QString());
    default:
        return {};
    }
}

QVariant YedekGunuModeli::hamDeger(const YedekGunu& y, int sutun) const {
    switch (sutun) {
    case Gun:
        return y.oncekiVeriMi() ? y.saklanma : y.gun.startOfDay();
    case Boyut:
        return y.boyut;
    default:
        return deger(y, sutun);
    }
}
