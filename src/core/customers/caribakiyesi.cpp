#include "caribakiyesi.h"

#include "caripara.h"

#include <cmath>

CariBakiyesi CariBakiyesi::Hesapla(const std::optional<CariToplam>& toplam, Yukleme yukleme,
                                   const QString& oncekiBaslik) {
    if (!toplam)
        return {oncekiBaslik, QStringLiteral("0")};
    const double bakiye = toplam->borc - toplam->odenen;
    // Compared in cents, so that sums with binary noise do not read as a debt.
    const bool borclu = std::llround(bakiye * 100.0) > 0;
    QString baslik;
    if (borclu)
        baslik = QStringLiteral("Toplam Borç :");
    else if (yukleme == Yukleme::Tam)
        baslik = QStringLiteral("Alacaklı :");
    else
        baslik = QStringLiteral("Toplam Alınacak Para :");
    return {baslik, kt::CariParaBicimle(bakiye)};
}
