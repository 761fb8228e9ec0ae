#include "topbarkodu.h"

#include "core/config/ayarlar.h"

BarkodAyari BarkodAyari::ayarlardan(const Ayarlar& ayarlar) {
    BarkodAyari a;
    a.tekil = ayarlar.BarkodTekil;
    a.bagliAlan = BagliAlanBul(ayarlar.BarIndexStr, ayarlar.Sol);
    a.makinaNo = ayarlar.MakinaNo;
    return a;
}

std::optional<int> BagliAlanBul(const QString& barIndexStr, const std::array<QString, 6>& sol) {
    for (int i = 0; i < 6; ++i)
        if (sol[i] == barIndexStr)
            return i + 1;
    return std::nullopt;
}

QString TekilBarkod(int makinaNo, const QDateTime& zaman) {
    return QString::number(makinaNo) + zaman.toString(QStringLiteral("MMddHHmmss"));
}

QString BagliBarkod(const QString& alanDegeri, const QString& topNoMetni) {
    const QString deger = alanDegeri.trimmed();
    const int genislik = 12 - int(deger.size());
    return deger + topNoMetni.rightJustified(std::max(genislik, 0), QLatin1Char('0'));
}

int OkunanBarkodUzunlugu(bool tekil) {
    return tekil ? 11 : 12;
}

QString TopBarkodu(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                   const QString& topNoMetni, const QDateTime& zaman) {
    if (ayar.tekil)
        return TekilBarkod(ayar.makinaNo, zaman);
    const int alan = ayar.bagliAlan.value_or(1);
    return BagliBarkod(alanlar[alan - 1], topNoMetni);
}
