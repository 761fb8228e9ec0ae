#include "station/yazdirislemi.h"

#include "config/uygulamabaglami.h"
#include "db/islem.h"
#include "db/kayitdene.h"
#include "db/kayitisareti.h"
#include "db/veritabani.h"
#include "devices/etiketdoldurucu.h"
#include "devices/etiketsablonu.h"
#include "station/etiketyazici.h"
#include "station/metrekurali.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using Durum = YazdirSonucu::Durum;

bool rakamlarMi(const QString& metin) {
    if (metin.isEmpty())
        return false;
    for (const QChar c : metin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

YazdirIslemi::Saat YazdirIslemi::Saat::sistem() {
    static QElapsedTimer baslangic = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return {[] { return baslangic.elapsed(); }, [] { return QDateTime::currentDateTime(); }};
}

YazdirIslemi::YazdirIslemi(const UygulamaBaglami& baglam, EtiketYazici& yazici, QStringList sablon,
                           Saat saat)
    : baglam_(baglam), yazici_(yazici), sablon_(std::move(sablon)), saat_(std::move(saat)) {}

BarkodAyari YazdirIslemi::barkodAyari() const {
    return BarkodAyari::ayarlardan(baglam_.ayarlar);
}

std::optional<QString> YazdirIslemi::mesgul() const {
    if (!baglam_.sqliteModu || !baglam_.veritabani || !baglam_.veritabani->sqliteMi())
        return std::nullopt;
    const std::optional<QString> sahip =
        KayitIsareti::mesgul(baglam_.veritabaniKlasoru, baglam_.programAdi);
    return sahip ? std::optional(mesgulDurumu(*sahip)) : std::nullopt;
}

QString YazdirIslemi::mesgulDurumu(const QString& sahip) {
    if (sahip.isEmpty())
        return QStringLiteral("Başka bir istasyon veritabanına yazıyor, bekleniyor");
    return QStringLiteral("Sevk kaydı sürüyor: ") + sahip +
           QStringLiteral(" istasyonu, bekleniyor");
}

bool YazdirIslemi::sogumada() const {
    return sogumaKalanMs() > 0;
}

qint64 YazdirIslemi::sogumaKalanMs() const {
    if (!kayitVar_)
        return 0;
    return std::max<qint64>(0, SogumaMs - (saat_.ms() - sonKayitMs_));
}

QString YazdirIslemi::siradakiTopNo(const std::array<QString, 6>& alanlar) const {
    return IstasyonDeposu(*baglam_.veritabani).siradakiTopNo(barkodAyari(), alanlar);
}

bool YazdirIslemi::reddedildi(const YazdirGirdisi& girdi, bool sayacOnaylandi,
                              YazdirSonucu& s) const {
    // The bound field carries the roll's sequence, so it must hold digits.
    if (const std::optional<int> alan = barkodAyari().kullanilanAlan()) {
        const QString deger = girdi.alanlar[*alan - 1].trimmed();
        if (deger.isEmpty() || !rakamlarMi(deger)) {
            s.durum = deger.isEmpty() ? Durum::BagliAlanBos : Durum::BagliAlanSayiDegil;
            s.baslik = QStringLiteral("HATA");
            s.odakAlan = *alan;
            if (!deger.isEmpty())
                s.metin = QStringLiteral("SAYI OLMALI");
            else
                s.metin = *alan == 1 ? QStringLiteral(" BOŞ OLMAMALI")
                                     : QStringLiteral("DESEN BOŞ OLMAMALI");
            return true;
        }
    }
    // A counter is expected but its port is closed: the operator decides.
    if (baglam_.ayarlar.SayacVar && !girdi.sayacPortuAcik && !sayacOnaylandi) {
        s.durum = Durum::SayacOnayiGerekli;
        s.baslik = QStringLiteral("Baglanti Hatasi");
        s.metin = QStringLiteral("Metre sayacina bagli degil!");
        s.soru = QStringLiteral("DIKKAT...!\r\n Kayit islemleri yapilsin mi?");
        return true;
    }
    // Another station writes or a shipment is being saved: wait for it.
    if (const std::optional<QString> durum = mesgul()) {
        s.durum = Durum::Mesgul;
        s.metin = BekleMetni;
        s.baslik = *durum;
        return true;
    }
    return false;
}

QStringList YazdirIslemi::etiketDoldur(const Hazirlik& h, const QString& topNo, YazdirSonucu& s) {
    const YazdirGirdisi& girdi = h.girdi;
    s.topNo = topNo;
    s.barkod = TopBarkodu(barkodAyari(), girdi.alanlar, topNo, h.zaman);
    EtiketGirdisi eg;
    eg.ayarlariAl(baglam_.ayarlar);
    eg.dil = h.dil;
    eg.metre = h.metre;
    eg.barkod = s.barkod;
    eg.topNo = topNo.toLongLong();
    eg.zaman = h.zaman;
    eg.musteri = girdi.musteri;
    eg.desenKod = girdi.desenKod;
    eg.alanlar = girdi.alanlar;
    eg.kg = girdi.kg;
    eg.kgYaz = girdi.kgYaz;
    const EtiketSonucu etiket = EtiketDeiskenMi(sablon_, eg);
    // A template that fills to nothing usable locks the action until the
    // station is opened again with a better one.
    if (!etiket.baslikVar) {
        kilitli_ = true;
        s.durum = Durum::EtiketFormatiYanlis;
        s.metin = QStringLiteral("ETIKET FORMATI YANLIŞ");
        return {};
    }
    if (etiket.satirlar.isEmpty()) {
        kilitli_ = true;
        s.durum = Durum::EtiketBos;
        return {};
    }
    // Another roll's values may fit: the action stays open.
    if (!yazici_.sigarMi(etiket.satirlar)) {
        s.durum = Durum::EtiketBuyuk;
        s.metin = QStringLiteral("BOYUT BUYUK. YAILAMAZ");
        return {};
    }
    return etiket.satirlar;
}

QStringList YazdirIslemi::kaydet(const Hazirlik& h, YazdirSonucu& s) {
    const YazdirGirdisi& girdi = h.girdi;
    const Ayarlar& ay = baglam_.ayarlar;
    const IstasyonDeposu depo(*baglam_.veritabani);
    Islem kilit(*baglam_.veritabani, Islem::Kip::YazmaKilidi);
    const QString topNo = depo.siradakiTopNo(barkodAyari(), girdi.alanlar, true);
    s.topNoGostergesi = topNo;
    const QStringList satirlar = etiketDoldur(h, topNo, s);
    if (satirlar.isEmpty())
        return {}; // rolled back: nothing written
    StokKaydi k;
    k.metre = h.metre;
    k.topNo = topNo;
    k.musteri = girdi.musteri;
    k.barkod = s.barkod;
    k.desenKod = girdi.desenKod;
    k.alanlar = girdi.alanlar;
    k.makinaNo = ay.MakinaNo;
    k.kg = girdi.kg;
    k.kim = baglam_.kullaniciAdi;
    k.tarih = h.zaman.date();
    k.saat = h.zaman.time();
    s.kayitId = depo.ekle(k);
    if (ay.KutularaKayit)
        s.eklenenListeDegerleri =
            depo.tusKayit(girdi.alanlar, girdi.alanGorunur, girdi.alanListeleri);
    kilit.commit();
    return satirlar;
}

YazdirSonucu YazdirIslemi::kayitHatasi(const VeritabaniHatasi& hata, YazdirSonucu s) {
    kt::KayitHatasiBildir(hata);
    s.durum = Durum::KayitHatasi;
    s.metin = QString::fromUtf8(hata.what());
    s.eklenenListeDegerleri = {};
    s.kayitId = 0;
    return s;
}

YazdirSonucu YazdirIslemi::yazdir(const YazdirGirdisi& girdi, bool sayacOnaylandi) {
    YazdirSonucu s;
    if (reddedildi(girdi, sayacOnaylandi, s))
        return s;

    const Ayarlar& ay = baglam_.ayarlar;
    const std::optional<EtiketDili> dil = EtiketSablonu::dilSec(ay.Dil);
    const bool etiketVar = dil && QFileInfo::exists(EtiketSablonu::seciliYol(ay, *dil));
    const MetreDenetimi metre = MetreDenetle(girdi.metreGostergesi);
    // The number the roll would get, for the display when nothing is recorded;
    // a roll that is recorded takes its number under the write lock below, so
    // an action runs one number query.
    if (!etiketVar || !metre.tamam || sogumada()) {
        try {
            s.topNoGostergesi = siradakiTopNo(girdi.alanlar);
        } catch (const VeritabaniHatasi& e) {
            return kayitHatasi(e, s);
        }
    }
    if (!etiketVar) {
        s.durum = Durum::EtiketYok;
        s.metin = QStringLiteral("Seçili Etiket Yok");
        return s;
    }
    if (!metre.tamam) {
        s.durum = Durum::MetrajHatali;
        s.baslik = MetreDenetimi::HataBasligi;
        s.metin = MetreDenetimi::HataMetni;
        return s;
    }
    s.metre = metre.metin;
    const Hazirlik h{girdi, *dil, metre.metin, saat_.simdi()};

    // A repeat within the cool-down prints the shown number again and records nothing.
    if (sogumada()) {
        const QStringList satirlar = etiketDoldur(h, s.topNoGostergesi, s);
        if (satirlar.isEmpty())
            return s;
        s.yaziciTamam = yazici_.yazdir(satirlar);
        s.yazdirildi = true;
        s.durum = Durum::SogumadaYazdirildi;
        return s;
    }

    // Number, label and insert under one write lock, so that the printed
    // number is the stored one even when stations record at once.
    QStringList satirlar;
    try {
        satirlar = kaydet(h, s);
    } catch (const VeritabaniHatasi& e) {
        return kayitHatasi(e, s);
    }
    if (satirlar.isEmpty())
        return s;
    kayitVar_ = true;
    sonKayitMs_ = saat_.ms();
    s.durum = Durum::Kaydedildi;

    // The label leaves once the roll is stored; a failed send is not reported.
    s.yaziciTamam = yazici_.yazdir(satirlar);
    s.yazdirildi = true;

    // The number the next roll will get. The stored number is now the highest
    // of its sequence, so the query would give it plus one; only a number that
    // is no plain number asks the database. The roll is stored even when that
    // query fails (logged and told), and the display then keeps the last number.
    bool sayi = false;
    const qint64 siradaki = s.topNo.toLongLong(&sayi) + 1;
    if (sayi) {
        s.topNoGostergesi = QString::number(siradaki);
    } else if (!kt::KayitDene([&] { s.topNoGostergesi = siradakiTopNo(girdi.alanlar); })) {
        s.topNoGostergesi.clear();
    }
    s.listeYenilensin = ay.DataGuncel;
    return s;
}
