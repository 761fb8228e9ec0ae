#include "caritablomodeli.h"

CariTabloModeli::CariTabloModeli(QObject* ust)
    : KayitTabloModeli(
          {QStringLiteral("ID"), QStringLiteral("Sevk No"), QStringLiteral("Firma Adı"),
           QStringLiteral("Kupon"), QStringLiteral("K. Birim Fıyatı"), QStringLiteral("Top Sayısı"),
           QStringLiteral("Açıklama"), QStringLiteral("Borç Para"), QStringLiteral("Ödenen Para"),
           QStringLiteral("Tarih"), QStringLiteral("G/C"), QStringLiteral("Kulanici")},
          Bicim{false, false}, ust) {}

QVariant CariTabloModeli::deger(const CariSatiri& r, int sutun) const {
    switch (sutun) {
    case Id:
        return r.id;
    case SevkNo:
        return r.sevkNo;
    case FirmaAd:
        return r.firmaAd;
    case Kupon:
        return r.kupon;
    case BirimFiyat:
        return r.birimFiyat;
    case TopSayi:
        return r.topSayi;
    case Aciklama:
        return r.aciklama;
    case Borc:
        return r.tutarMetni;
    case Odenen:
        return r.aTutarMetni;
    case Tarih:
        return r.tarihSaat;
    case GC:
        return r.gc;
    case Kulanici:
        return r.kullanici;
    default:
        return {};
    }
}

QVariant CariTabloModeli::hamDeger(const CariSatiri& r, int sutun) const {
    switch (sutun) {
    case Borc:
        return r.tutar;
    case Odenen:
        return r.aTutar;
    case SevkNo:
    case Kupon:
    case TopSayi: {
        bool sayi = false;
        const qlonglong n = deger(r, sutun).toString().toLongLong(&sayi);
        return sayi ? QVariant(n) : deger(r, sutun);
    }
    default:
        return deger(r, sutun);
    }
}
