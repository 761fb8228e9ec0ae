#include "etikettasmasi.h"

#include "core/customers/musterikaydi.h"
#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketornegi.h"
#include "core/util/bildirim.h"
#include "etikettekrari.h"
#include "istasyondeposu.h"
#include "yazdirislemi.h"

#include <QGuiApplication>

QStringList EtiketTasmalari(const QByteArray& veri, EtiketDili dil) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    EtiketOnizlemeAyari ayar;
    ayar.dil = dil;
    return EtiketOnizleyici::ciz(veri, ayar).tasmalar;
}

namespace {

// The fields that aday spoils on the station's label and taban does not.
QStringList etiketTasmasiFarki(const Ayarlar& ay, const StokKaydi& taban, const StokKaydi& aday) {
    const IstasyonSablonuOkumasi sablon = IstasyonSablonuOku(ay);
    if (!sablon.dil || sablon.satirlar.isEmpty())
        return {};
    const QDateTime zaman = QDateTime::currentDateTime();
    const auto tasmalar = [&](const StokKaydi& k) {
        const EtiketSonucu e =
            EtiketDeiskenMi(sablon.satirlar, TopEtiketGirdisi(ay, *sablon.dil, k, zaman, true));
        if (!e.baslikVar || e.satirlar.isEmpty())
            return QStringList();
        return EtiketTasmalari(EtiketCiktisi::EtiketVerisi(e.satirlar), *sablon.dil);
    };
    const QStringList once = tasmalar(taban);
    QStringList l;
    for (const QString& t : tasmalar(aday))
        if (!once.contains(t))
            l << t;
    return l;
}

// A roll of the sample values the label settings window previews with.
StokKaydi etiketTasmasiOrnegi(const Ayarlar& ay) {
    const EtiketGirdisi g = EtiketOrnegi::girdi(EtiketCiktiAyari::oku(ay), EtiketDili::ZPL, {});
    StokKaydi k;
    k.metre = g.metre;
    k.barkod = g.barkod;
    k.topNo = QString::number(g.topNo);
    k.musteri = g.musteri;
    k.desenKod = g.desenKod;
    k.alanlar = g.alanlar;
    k.kg = g.kg;
    return k;
}

} // namespace

QStringList EtiketTasmasi::musteri(const Ayarlar& ay, const QString& ad) {
    const StokKaydi taban = etiketTasmasiOrnegi(ay);
    StokKaydi aday = taban;
    aday.musteri = ad;
    return etiketTasmasiFarki(ay, taban, aday);
}

QStringList EtiketTasmasi::desen(const Ayarlar& ay, const DesenKaydi& d) {
    StokKaydi taban = etiketTasmasiOrnegi(ay);
    taban.musteri = d.musteriAd;
    StokKaydi aday = taban;
    aday.desenKod = d.kod;
    aday.alanlar[0] = d.desenAd;
    aday.alanlar[1] = d.varyant;
    return etiketTasmasiFarki(ay, taban, aday);
}

void EtiketTasmasi::Bildir(const QString& ne, const QStringList& tasmalar) {
    if (tasmalar.isEmpty())
        return;
    kt::Bildirim::goster(
        QStringLiteral("ETİKET TAŞIYOR"),
        QStringLiteral("%1 etikete sığmıyor: %2").arg(ne, tasmalar.join(QStringLiteral("; "))),
        Qt::yellow, YazdirIslemi::UyariSuresi);
}
