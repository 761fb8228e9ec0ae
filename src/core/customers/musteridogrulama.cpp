#include "musteridogrulama.h"

#include "core/util/metin.h"

#include <QRegularExpression>

MusteriDogrulama::Sonuc MusteriDogrulama::musteri(const MusteriKaydi& girdi) {
    if (girdi.ad.trimmed().isEmpty())
        return Sonuc::EksikAd;
    const QString mail = girdi.mail.trimmed();
    if (!mail.isEmpty() && !kt::EpostaGecerli(mail))
        return Sonuc::GecersizMail;
    if (!birimFiyat(girdi.birimFiyat))
        return Sonuc::GecersizFiyat;
    return Sonuc::Tamam;
}

MusteriDogrulama::DesenSonucu MusteriDogrulama::desen(const DesenKaydi& girdi) {
    for (const QString* alan : {&girdi.musteriAd, &girdi.kod, &girdi.desenAd, &girdi.varyant}) {
        if (alan->trimmed().isEmpty())
            return DesenSonucu::EksikAlan;
    }
    return DesenSonucu::Tamam;
}

std::optional<double> MusteriDogrulama::birimFiyat(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression sayi(QStringLiteral(R"(^\d{1,9}([.,]\d{0,4})?$)"));
    if (!sayi.match(t).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const double deger = QString(t).replace(u',', u'.').toDouble(&tamam);
    return tamam ? std::optional<double>(deger) : std::nullopt;
}

bool MusteriDogrulama::mailRengiGecerli(const QString& metin) {
    return kt::EpostaGecerli(metin);
}
