#include "etikettekrari.h"

#include "core/config/ayarlar.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/devices/etiketsablonu.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/hatalog.h"
#include "etiketyazici.h"
#include "istasyondeposu.h"
#include "yazdirislemi.h"

#include <QFile>
#include <optional>
#include <stdexcept>

EtiketGirdisi TopEtiketGirdisi(const Ayarlar& ayarlar, EtiketDili dil, const StokKaydi& kayit,
                               const QDateTime& zaman, bool kgYaz) {
    EtiketGirdisi eg;
    eg.ayarlariAl(ayarlar);
    eg.dil = dil;
    eg.metre = kayit.metre;
    eg.barkod = kayit.barkod;
    eg.topNo = kayit.topNo.toLongLong();
    eg.zaman = zaman;
    eg.musteri = kayit.musteri;
    eg.desenKod = kayit.desenKod;
    eg.alanlar = kayit.alanlar;
    eg.kg = kayit.kg;
    eg.kgYaz = kgYaz;
    return eg;
}

IstasyonSablonuOkumasi IstasyonSablonuOku(const Ayarlar& ay) {
    IstasyonSablonuOkumasi o;
    o.dil = EtiketSablonu::dilSec(ay.Dil);
    if (!o.dil) {
        o.metin = QStringLiteral("Seçili Etiket Tipi Yok");
        o.sure = YazdirIslemi::UyariSuresi;
        return o;
    }
    const QString yol = EtiketSablonu::seciliYol(ay, *o.dil);
    if (!QFile::exists(yol)) {
        o.metin = QStringLiteral("Secili Yok");
        o.sure = YazdirIslemi::UyariSuresi;
        return o;
    }
    const EtiketSablonu sablon = EtiketSablonu::metinDosyasiYukle(yol, ay.Kaydirma);
    // A template that cannot be read is the file routine's short notice.
    if (!sablon.tamam()) {
        o.baslik = sablon.hataBasligi();
        o.metin = sablon.hataMetni();
        o.sure = 10;
    }
    o.satirlar = sablon.satirlar();
    return o;
}

QStringList IstasyonSablonu(const Ayarlar& ay) {
    const IstasyonSablonuOkumasi o = IstasyonSablonuOku(ay);
    // No label can be printed without its template: a failure, logged.
    if (!o.metin.isEmpty())
        kt::HataBildir(o.baslik, QStringLiteral("label template (Dil %1): ").arg(ay.Dil) + o.metin,
                       o.metin, o.sure);
    return o.satirlar;
}

EtiketTekrari::EtiketTekrari(const UygulamaBaglami& baglam, EtiketYazici& yazici,
                             QStringList sablon)
    : baglam_(baglam), yazici_(yazici), sablon_(std::move(sablon)) {}

EtiketTekrarSonucu EtiketTekrari::yazdir(qint64 stokId) const {
    EtiketTekrarSonucu s;
    std::optional<StokKaydi> kayit;
    if (!kt::KayitDene([&] { kayit = IstasyonDeposu(*baglam_.veritabani).topOku(stokId); }))
        return s; // told by the failure path
    if (!kayit) {
        s.metin = QStringLiteral("Top artık stokta yok.");
        return s;
    }
    s.barkod = kayit->barkod;
    const Ayarlar& ay = baglam_.ayarlar;
    const std::optional<EtiketDili> dil = EtiketSablonu::dilSec(ay.Dil);
    if (!dil || sablon_.isEmpty()) {
        s.metin = QStringLiteral("Seçili Etiket Yok");
        return s;
    }
    // The weight switch of the first print is not stored: a weighed roll
    // prints its weight, an unweighed one follows the station's default.
    const bool kgYaz = kayit->kg.toDouble() > 0 || ay.YAZKg;
    const EtiketSonucu etiket = EtiketDeiskenMi(
        sablon_, TopEtiketGirdisi(ay, *dil, *kayit, QDateTime(kayit->tarih, kayit->saat), kgYaz));
    if (!etiket.baslikVar || etiket.satirlar.isEmpty()) {
        s.metin = QStringLiteral("ETIKET FORMATI YANLIŞ");
        return s;
    }
    if (!yazici_.sigarMi(etiket.satirlar)) {
        s.metin = QStringLiteral("BOYUT BUYUK. YAILAMAZ");
        return s;
    }
    if (!yazici_.yazdir(etiket.satirlar)) {
        s.baslik = QStringLiteral("ETİKET BASILAMADI");
        s.metin = yazici_.sonHata().isEmpty() ? QStringLiteral("yazıcı etiketi almadı")
                                              : yazici_.sonHata();
        return s;
    }
    s.yazdirildi = true;
    try {
        kt::HataLogYaz(baglam_.programKlasoru, baglam_.programAdi, baglam_.kullaniciAdi,
                       QStringLiteral("Etiket tekrar yazdırıldı: barkod %1, top no %2")
                           .arg(kayit->barkod, kayit->topNo),
                       QDateTime::currentDateTime());
    } catch (const std::runtime_error&) {
        // The label is out; a log that cannot be written must not say otherwise.
    }
    return s;
}

void EtiketTekrari::Bildir(const EtiketTekrarSonucu& s) {
    if (s.yazdirildi)
        kt::Bildirim::goster(QString(), QStringLiteral("Etiket tekrar yazdırıldı: ") + s.barkod,
                             Qt::green, 30);
    else if (!s.metin.isEmpty())
        kt::Bildirim::goster(s.baslik, s.metin, Qt::red, YazdirIslemi::UyariSuresi);
}
