#include "yazdirislemi.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/islem.h"
#include "core/db/kayitdene.h"
#include "core/db/kayitisareti.h"
#include "core/db/veritabani.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/etiketdoldurucu.h"
#include "core/devices/etiketsablonu.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "etiketsiztoplar.h"
#include "etikettasmasi.h"
#include "etikettekrari.h"
#include "etiketyazici.h"
#include "metrekurali.h"
#include "uretimgunlugu.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

using Durum = YazdirSonucu::Durum;

const QString KaydedilmediMetni = QStringLiteral("Top kaydedilmedi, etiket basılmadı.");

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
    std::optional<QString> sahip =
        KayitIsareti::mesgul(baglam_.veritabaniKlasoru, baglam_.programAdi);
    // Only the journal: a writer that died (a shipment PC that lost power)
    // would keep this station waiting until some program starts. Settled
    // here without waiting for the lock of a writer that is alive.
    using Gunluk = Veritabani::KalmisGunluk;
    if (sahip && sahip->isEmpty() &&
        baglam_.veritabani->kalmisGunluguSil(Veritabani::KilitBekleme::Beklemeden) != Gunluk::Kaldi)
        sahip = KayitIsareti::mesgul(baglam_.veritabaniKlasoru, baglam_.programAdi);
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
    const IstasyonDeposu depo(*baglam_.veritabani);
    QString topNo = depo.siradakiTopNo(barkodAyari(), alanlar);
    // A unique barcode is the second it is printed in: no number is passed by.
    if (!barkodAyari().tekil)
        bosNumarayaIlerle(depo, alanlar, saat_.simdi(), topNo);
    return topNo;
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
    const EtiketGirdisi eg =
        TopEtiketGirdisi(baglam_.ayarlar, h.dil, kayit(h, topNo, s.barkod), h.zaman, girdi.kgYaz);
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

void YazdirIslemi::uzunlukHatasi(const QString& barkod, YazdirSonucu& s) const {
    const bool tekil = barkodAyari().tekil;
    s.durum = Durum::BarkodUzunlugu;
    s.baslik = QStringLiteral("BARKOD HATASI");
    s.metin = QStringLiteral("Barkod %1 %2 karakter; sevkiyat ekranı yalnız %3 karakterlik "
                             "barkod okur. ")
                  .arg(barkod)
                  .arg(barkod.size())
                  .arg(OkunanBarkodUzunlugu(tekil));
    if (tekil)
        s.metin += QStringLiteral("Makina No 0 ile 9 arası olmalı (Genel Ayar). ");
    s.metin += KaydedilmediMetni;
}

void YazdirIslemi::ayniBarkod(const QString& barkod, const BarkodSahibi& sahip,
                              YazdirSonucu& s) const {
    s.durum = Durum::BarkodVar;
    s.baslik = QStringLiteral("AYNI BARKOD");
    const QDate gun = QDate::fromString(sahip.tarih.left(10), Qt::ISODate);
    const QString tarih = gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy")) : sahip.tarih;
    const QString parti = baglam_.ayarlar.Sol[0].trimmed().isEmpty()
                              ? QStringLiteral("Parti")
                              : baglam_.ayarlar.Sol[0].trimmed();
    const QString top = sahip.sevkte
                            ? QStringLiteral("Sevk No : %1 ile sevk edildi").arg(sahip.sevkNo)
                            : QStringLiteral("Top No : %1").arg(sahip.topNo);
    s.metin = QStringLiteral("Barkod %1 başka bir topta var (%2 : %3, %4, Tarih : %5). ")
                  .arg(barkod, parti, sahip.parti, top, tarih) +
              KaydedilmediMetni;
}

YazdirIslemi::Ilerleme YazdirIslemi::bosNumarayaIlerle(const IstasyonDeposu& depo,
                                                       const std::array<QString, 6>& alanlar,
                                                       const QDateTime& zaman,
                                                       QString& topNo) const {
    const BarkodAyari ayar = barkodAyari();
    for (int deneme = 0;; ++deneme) {
        Ilerleme i{TopBarkodu(ayar, alanlar, topNo, zaman), std::nullopt};
        if (i.barkod.size() != OkunanBarkodUzunlugu(ayar.tekil))
            return i;
        i.sahip = depo.barkodSahibi(i.barkod);
        if (!i.sahip)
            return i;
        // Lot "1" roll 36 and lot "10" roll 36 share a barcode, and a shipped
        // roll's number comes round again: the next number may be free. A
        // unique barcode is the second itself; the operator tries again.
        bool sayi = false;
        const qint64 no = topNo.toLongLong(&sayi);
        if (ayar.tekil || !sayi || deneme >= EnCokDeneme)
            return i;
        topNo = QString::number(no + 1);
    }
}

bool YazdirIslemi::barkodBos(const Hazirlik& h, const IstasyonDeposu& depo, QString& topNo,
                             YazdirSonucu& s) const {
    const QString ilkNo = topNo;
    const QString ilkBarkod = TopBarkodu(barkodAyari(), h.girdi.alanlar, topNo, h.zaman);
    const Ilerleme i = bosNumarayaIlerle(depo, h.girdi.alanlar, h.zaman, topNo);
    if (i.barkod.size() != OkunanBarkodUzunlugu(barkodAyari().tekil)) {
        uzunlukHatasi(i.barkod, s);
        return false;
    }
    if (i.sahip) {
        ayniBarkod(i.barkod, *i.sahip, s);
        return false;
    }
    if (topNo != ilkNo)
        s.numaraNotu = QStringLiteral("Top No %1 yerine %2 verildi: barkod %3 başka bir topta var.")
                           .arg(ilkNo, topNo, ilkBarkod);
    return true;
}

StokKaydi YazdirIslemi::kayit(const Hazirlik& h, const QString& topNo,
                              const QString& barkod) const {
    const YazdirGirdisi& girdi = h.girdi;
    StokKaydi k;
    k.metre = h.metre;
    k.topNo = topNo;
    k.musteri = girdi.musteri;
    k.barkod = barkod;
    k.desenKod = girdi.desenKod;
    k.alanlar = girdi.alanlar;
    k.makinaNo = baglam_.ayarlar.MakinaNo;
    k.kg = girdi.kg;
    k.kim = baglam_.kullaniciAdi;
    k.tarih = h.zaman.date();
    k.saat = h.zaman.time();
    return k;
}

QStringList YazdirIslemi::kaydet(const Hazirlik& h, YazdirSonucu& s) {
    const YazdirGirdisi& girdi = h.girdi;
    const Ayarlar& ay = baglam_.ayarlar;
    const IstasyonDeposu depo(*baglam_.veritabani);
    Islem kilit(*baglam_.veritabani, Islem::Kip::YazmaKilidi);
    QString topNo = depo.siradakiTopNo(barkodAyari(), girdi.alanlar, true);
    s.topNoGostergesi = topNo;
    if (!barkodBos(h, depo, topNo, s))
        return {}; // rolled back: nothing written
    const QStringList satirlar = etiketDoldur(h, topNo, s);
    if (satirlar.isEmpty())
        return {}; // rolled back: nothing written
    const StokKaydi k = kayit(h, topNo, s.barkod);
    s.kayitId = depo.ekle(k);
    UretimGunlugu(*baglam_.veritabani).yaz(k, girdi.elleMetre);
    if (ay.KutularaKayit)
        s.eklenenListeDegerleri =
            depo.tusKayit(girdi.alanlar, girdi.alanGorunur, girdi.alanListeleri);
    if (!etiketsizler_) {
        kilit.commit();
        return satirlar;
    }
    etiketsizler_->isaretle(s.kayitId, s.barkod, GonderilmediMetni);
    try {
        kilit.commit();
    } catch (...) {
        etiketsizler_->kaldir(s.kayitId);
        throw;
    }
    return satirlar;
}

void YazdirIslemi::etiketiDenetle(const YazdirSonucu& s) const {
    // The label's fields are drawn as the printer lays them out; one that
    // comes out cut or overlapped is printed anyway and told, so that the
    // name or the field can be mended before the next hundred labels.
    const QStringList tasmalar = EtiketTasmalari(s.etiketVerisi, s.dil);
    if (tasmalar.isEmpty())
        return;
    kt::Bildirim::goster(QStringLiteral("ETİKET TAŞIYOR"),
                         QStringLiteral("Top No %1 (%2): %3")
                             .arg(s.topNo, s.barkod, tasmalar.join(QStringLiteral("; "))),
                         Qt::yellow, UyariSuresi);
}

void YazdirIslemi::etiketBasilamadi(YazdirSonucu& s) const {
    QString neden = yazici_.sonHata();
    if (neden.isEmpty())
        neden = QStringLiteral("yazıcı etiketi almadı");
    s.baslik = QStringLiteral("ETİKET BASILAMADI");
    s.etiketHatasi = QStringLiteral("Top No %1 (barkod %2) kaydedildi ama etiketi basılamadı: %3")
                         .arg(s.topNo, s.barkod, neden);
}

YazdirSonucu YazdirIslemi::kayitHatasi(const VeritabaniHatasi& hata, YazdirSonucu s) {
    s.eklenenListeDegerleri = {};
    s.kayitId = 0;
    // The write lock stayed taken through the whole busy wait (another
    // station's long write, a busy machine): the roll waits and is recorded
    // when the lock is free, as during a shipment save. It is no failure.
    if (hata.tur() == VeritabaniHatasi::Tur::Mesgul) {
        kt::HataLogla(QStringLiteral("Yazma kilidi alınamadı, top bekliyor: ") +
                      QString::fromUtf8(hata.what()));
        s.durum = Durum::Mesgul;
        s.metin = BekleMetni;
        s.baslik = mesgulDurumu({});
        return s;
    }
    kt::KayitHatasiBildir(hata);
    s.durum = Durum::KayitHatasi;
    s.metin = QString::fromUtf8(hata.what());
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
    // A repeat of the action (a second press, a counter's repeated frame) is
    // the roll just stored: no second label, no roll without a record.
    if (sogumada()) {
        s.durum = Durum::Sogumada;
        s.baslik = QStringLiteral("BEKLEYIN");
        s.metin = QStringLiteral("Top No %1 az önce kaydedildi ve etiketi basıldı. Yeni etiket "
                                 "basılmadı; sonraki top için birkaç saniye bekleyin.")
                      .arg(sonTopNo_);
        return s;
    }
    // The number the roll would get, for the display when nothing is recorded;
    // a roll that is recorded takes its number under the write lock below, so
    // an action runs one number query.
    if (!etiketVar || !metre.tamam) {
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
    sonTopNo_ = s.topNo;
    s.durum = Durum::Kaydedildi;
    if (!s.numaraNotu.isEmpty())
        kt::Bildirim::goster(QStringLiteral("TOP NO DEĞİŞTİ"), s.numaraNotu, Qt::yellow,
                             UyariSuresi);

    // The label leaves once the roll is stored; a roll without its label is
    // told (the printer logs why).
    s.yaziciTamam = yazici_.yazdir(satirlar);
    s.yazdirildi = true;
    s.etiketVerisi = EtiketCiktisi::EtiketVerisi(satirlar);
    s.dil = *dil;
    if (!s.yaziciTamam)
        etiketBasilamadi(s);
    else
        etiketiDenetle(s);
    if (etiketsizler_ && s.yaziciTamam)
        etiketsizler_->kaldir(s.kayitId);
    else if (etiketsizler_)
        etiketsizler_->isaretle(s.kayitId, s.barkod, s.etiketHatasi);

    // The number the next roll will get. The stored number is now the highest
    // of its sequence, so the query would give it plus one (in bound mode
    // moved past a taken barcode); only a number that is no plain number asks
    // the query. The roll is stored even when that fails (logged and told),
    // and the display then keeps the last number.
    bool sayi = false;
    const qint64 siradaki = s.topNo.toLongLong(&sayi) + 1;
    if (sayi) {
        QString no = QString::number(siradaki);
        if (!barkodAyari().tekil)
            kt::KayitDene([&] {
                bosNumarayaIlerle(IstasyonDeposu(*baglam_.veritabani), girdi.alanlar, h.zaman, no);
            });
        s.topNoGostergesi = no;
    } else if (!kt::KayitDene([&] { s.topNoGostergesi = siradakiTopNo(girdi.alanlar); })) {
        s.topNoGostergesi.clear();
    }
    s.listeYenilensin = ay.DataGuncel;
    return s;
}
