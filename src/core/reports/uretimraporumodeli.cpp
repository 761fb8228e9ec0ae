#include "uretimraporumodeli.h"

UretimRaporuModeli::UretimRaporuModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Gün"), QStringLiteral("Makina"),
                        QStringLiteral("Top Sayısı"), QStringLiteral("Metraj"),
                        QStringLiteral("Kg"), QStringLiteral("Ort. Mt./Top"),
                        QStringLiteral("İlk Top"), QStringLiteral("Son Top")},
                       Bicim{false, false}, ust) {}

void UretimRaporuModeli::setRapor(const UretimRaporu& rapor) {
    gruplama_ = rapor.gruplama;
    setKayitlar(rapor.satirlar);
}

QString UretimRaporuModeli::anahtarBasligi(UretimGruplama g, const QString& parti) {
    switch (g) {
    case UretimGruplama::Makina:
        return QStringLiteral("Makina");
    case UretimGruplama::Vardiya:
        return QStringLiteral("Vardiya");
    case UretimGruplama::Musteri:
        return QStringLiteral("Müşteri");
    case UretimGruplama::Parti:
        return parti.trimmed().isEmpty() ? QStringLiteral("Parti No") : parti.trimmed();
    case UretimGruplama::Gun:
        break;
    }
    return QString();
}

QVariant UretimRaporuModeli::deger(const UretimSatiri& s, int sutun) const {
    const QString zamanBicimi = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    switch (sutun) {
    case Gun:
        return s.gun.toString(QStringLiteral("dd.MM.yyyy"));
    case Anahtar:
        return s.anahtar;
    case TopSayisi:
        return s.topSayisi;
    case Metraj:
        return QString::number(s.metraj, 'f', 2);
    case Kg:
        return QString::number(s.kg, 'f', 2);
    case Ortalama:
        return QString::number(s.ortalama(), 'f', 2);
    case IlkTop:
        return s.ilk.toString(zamanBicimi);
    case SonTop:
        return s.son.toString(zamanBicimi);
    default:
        return {};
    }
}

QVariant UretimRaporuModeli::hamDeger(const UretimSatiri& s, int sutun) const {
    switch (sutun) {
    case Gun:
        return s.gun;
    case Anahtar:
        // Machines sort by number, shifts in the settings order.
        return gruplama_ == UretimGruplama::Makina || gruplama_ == UretimGruplama::Vardiya
                   ? QVariant(s.sira)
                   : QVariant(s.anahtar);
    case Metraj:
        return s.metraj;
    case Kg:
        return s.kg;
    case Ortalama:
        return s.ortalama();
    case IlkTop:
        return s.ilk;
    case SonTop:
        return s.son;
    default:
        return deger(s, sutun);
    }
}
