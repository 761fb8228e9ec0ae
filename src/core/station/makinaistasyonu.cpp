#include "makinaistasyonu.h"

#include "core/config/uygulamabaglami.h"
#include "core/customers/musterideposu.h"
#include "core/db/kayitdene.h"
#include "core/devices/cupsyazici.h"
#include "core/devices/etiketsablonu.h"
#include "core/util/bildirim.h"
#include "etikettekrari.h"
#include "istasyondeposu.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QString SabitReklam = QStringLiteral("KuponTakip  *  Katlama Makina Programi  *  ");

// The banner file may come from any editor: UTF-8 when it is valid, else the
// plant's Windows-1254.
QString IlkSatir(const QByteArray& veri) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8.decode(veri);
    if (utf8.hasError())
        metin = QStringDecoder("windows-1254").decode(veri);
    return metin.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
}

} // namespace

MakinaIstasyonu::MakinaIstasyonu(const UygulamaBaglami& baglam, YazdirIslemi::Saat saat,
                                 QObject* parent)
    : QObject(parent), baglam_(baglam),
      etiketsizler_(baglam.programKlasoru + QLatin1Char('/') + EtiketsizToplar::dosyaAdi()) {
    yazici_.ZplComPort = &yaziciPort_;
    sayac_.setSayacTip(baglam_.ayarlar.SayacTip);
    connect(&metrePort_, &SeriPort::veriGeldi, &sayac_, &MetreSayaci::commPortMetreReceiveData);
    connect(&sayac_, &MetreSayaci::gostergeDegisti, this, &MakinaIstasyonu::metreGostergesiDegisti);
    connect(&sayac_, &MetreSayaci::yazdirIstendi, this, &MakinaIstasyonu::yazdirIstendi);
    connect(&portlar_, &IstasyonPortlari::sayacModeliPaneli, this,
            &MakinaIstasyonu::sayacModeliPaneli);
    connect(&portlar_, &IstasyonPortlari::metrePaneli, this, &MakinaIstasyonu::metrePaneli);
    connect(&portlar_, &IstasyonPortlari::yaziciPaneli, this, &MakinaIstasyonu::yaziciPaneli);
    // Read once: a template changed while the station is open counts from the next opening.
    sablon_ = IstasyonSablonu(baglam_.ayarlar);
    islem_ = std::make_unique<YazdirIslemi>(baglam_, etiketYazici_, sablon_, std::move(saat));
    islem_->setEtiketsizler(&etiketsizler_);
    kuyruk_ = std::make_unique<BekleyenTopKuyrugu>(
        *islem_, [this](const YazdirGirdisi& g, bool onay) { return yazdir(g, onay); });
    soguma_.setSingleShot(true);
    soguma_.setTimerType(Qt::PreciseTimer);
    connect(&soguma_, &QTimer::timeout, this, &MakinaIstasyonu::sogumaDenetle);
}

MakinaIstasyonu::~MakinaIstasyonu() = default;

EtiketTekrarSonucu MakinaIstasyonu::etiketiTekrarYazdir(qint64 stokId) {
    const EtiketTekrarSonucu s = EtiketTekrari(baglam_, etiketYazici_, sablon_).yazdir(stokId);
    if (s.yazdirildi)
        etiketsizler_.kaldir(stokId);
    return s;
}

void MakinaIstasyonu::yaziciyiAc() {
    portlar_.yaziciyiAc(baglam_.ayarlar);
}

void MakinaIstasyonu::cihazlariAc() {
    portlar_.portBak(baglam_.ayarlar);
}

void MakinaIstasyonu::portlariYenidenAc() {
    portlar_.portBak(baglam_.ayarlar);
}

void MakinaIstasyonu::cihazlariKapat() {
    // Closing delivers the last bytes: a reading then must not start a roll.
    sayac_.setYazdirHazir(false);
    portlar_.durdur();
    yaziciPort_.kapat();
}

bool MakinaIstasyonu::varsayilanYaziciYap(const QString& ad) {
    if (!CupsYazici::varsayilanSec(ad))
        return false;
    varsayilanYazici();
    return true;
}

QString MakinaIstasyonu::reklamMetni() const {
    QString metin = SabitReklam;
    QFile dosya(baglam_.programKlasoru + QStringLiteral("/Reklam.txt"));
    if (dosya.open(QIODevice::ReadOnly))
        metin += IlkSatir(dosya.readAll());
    return metin;
}

MakinaIstasyonu::Listeler MakinaIstasyonu::listeler() const {
    Listeler l;
    kt::KayitDene([&] {
        for (const MusteriKaydi& m : MusteriDeposu(*baglam_.veritabani).aktifMusteriler())
            l.musteriler << m.ad;
        const IstasyonDeposu depo(*baglam_.veritabani);
        for (int n = 1; n <= AlanSayisi; ++n)
            l.alanlar[std::size_t(n - 1)] = depo.listeDegerleri(n);
    });
    return l;
}

QStringList MakinaIstasyonu::desenKodlari(const QString& musteri) const {
    QStringList kodlar;
    kt::KayitDene([&] {
        for (const DesenKaydi& d : MusteriDeposu(*baglam_.veritabani).desenler(musteri.trimmed()))
            kodlar << d.kod;
    });
    return kodlar;
}

MakinaIstasyonu::DesenAlanlari MakinaIstasyonu::desenAlanlari(const QString& musteri,
                                                              const QString& kod) const {
    DesenAlanlari a;
    kt::KayitDene([&] {
        for (const DesenKaydi& d : MusteriDeposu(*baglam_.veritabani).desenler(musteri, kod)) {
            a.adlar << d.desenAd;
            a.varyantlar << d.varyant;
        }
    });
    return a;
}

void MakinaIstasyonu::topNoAl(const QString& gosterge) {
    if (!gosterge.isEmpty())
        sonTopNo_ = gosterge.toLongLong();
}

YazdirSonucu MakinaIstasyonu::yazdir(const YazdirGirdisi& girdi, bool sayacOnaylandi) {
    const YazdirSonucu s = islem_->yazdir(girdi, sayacOnaylandi);
    topNoAl(s.topNoGostergesi);
    if (s.durum == YazdirSonucu::Durum::Kaydedildi)
        soguma_.start(YazdirIslemi::SogumaMs);
    return s;
}

void MakinaIstasyonu::sogumaDenetle() {
    // A timer may fire a little early; the action's clock decides when a roll
    // may be recorded again.
    if (const qint64 kalan = islem_->sogumaKalanMs(); kalan > 0) {
        soguma_.start(int(kalan) + 1);
        return;
    }
    soguma_.stop();
    emit sogumaBitti();
}

void MakinaIstasyonu::saatIlerledi() {
    if (soguma_.isActive())
        sogumaDenetle();
    kuyruk_->ilerle();
}

QString MakinaIstasyonu::siradakiTopNo(const std::array<QString, AlanSayisi>& alanlar) {
    QString no;
    kt::KayitDene([&] { no = islem_->siradakiTopNo(alanlar); });
    topNoAl(no);
    return no;
}
