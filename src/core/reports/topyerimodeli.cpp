#include "topyerimodeli.h"

TopYeriModeli::TopYeriModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Yer"), QStringLiteral("Barkod"), QStringLiteral("Makina"),
                        QStringLiteral("Top No"), QStringLiteral("Metraj"), QStringLiteral("Tarih"),
                        QStringLiteral("Saat"), QStringLiteral("Sevk No"),
                        QStringLiteral("Müşteri"), QStringLiteral("Kupon"),
                        QStringLiteral("Dosya")},
                       Bicim{false, false}, ust) {}

QString TopYeriModeli::YerAdi(TopYeri::Tur tur) {
    switch (tur) {
    case TopYeri::Tur::Stokta:
        return QStringLiteral("Stokta");
    case TopYeri::Tur::Sevkte:
        return QStringLiteral("Sevk edildi");
    case TopYeri::Tur::Aktarildi:
        return QStringLiteral("Aktarıldı");
    }
    return {};
}

QVariant TopYeriModeli::deger(const TopYeri& y, int sutun) const {
    switch (sutun) {
    case Yer:
        return YerAdi(y.tur);
    case Barkod:
        return y.barkod;
    case MakNo:
        return y.makNo;
    case TopNo:
        return y.topNo;
    case Metraj:
        return y.metraj;
    case Tarih:
        return y.tarih;
    case Saat:
        return y.saat;
    case SevkNo:
        return y.sevkNo;
    case Musteri:
        return y.musteri;
    case Kupon:
        return y.kupon;
    case Dosya:
        return y.dosya;
    default:
        return {};
    }
}
