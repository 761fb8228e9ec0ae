#include "sevkrapormodeli.h"

#include <QDate>

SevkRaporModeli::SevkRaporModeli(QObject* ust)
    : KayitTabloModeli(
          {QStringLiteral("Firma"), QStringLiteral("Sevk No"), QStringLiteral("Top Sayısı"),
           QStringLiteral("Kupon"), QStringLiteral("Metraj"), QStringLiteral("Kg"),
           QStringLiteral("Sevk Tarihi"), QStringLiteral("Sevk Saatı"), QStringLiteral("Sevkitcı")},
          Bicim{false, false}, ust) {}

QVariant SevkRaporModeli::deger(const SevkRaporSatiri& r, int sutun) const {
    switch (sutun) {
    case Firma:
        return r.firma;
    case SevkNo:
        return r.sevkNo;
    case TopSayi:
        return r.topSayi;
    case Kupon:
        return r.kupon;
    case Metraj:
        return r.metrajMetni;
    case Kg:
        return r.kgMetni;
    case Tarih: {
        // Stored yyyy-mm-dd, shown dd.mm.yyyy.
        const QDate d = QDate::fromString(r.tarih, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : r.tarih;
    }
    case Saat:
        return r.saat;
    case Kim:
        return r.kim;
    default:
        return {};
    }
}

QVariant SevkRaporModeli::hamDeger(const SevkRaporSatiri& r, int sutun) const {
    switch (sutun) {
    case SevkNo: {
        bool sayi = false;
        const qlonglong no = r.sevkNo.toLongLong(&sayi);
        return sayi ? QVariant(no) : QVariant(r.sevkNo);
    }
    case Metraj:
        return r.metraj;
    case Kg:
        return r.kg;
    case Tarih:
        return r.tarih;
    default:
        return deger(r, sutun);
    }
}
