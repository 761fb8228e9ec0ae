#include "bekleyentopkuyrugu.h"

#include "core/util/bildirim.h"

namespace {

using Durum = YazdirSonucu::Durum;

} // namespace

BekleyenTopKuyrugu::BekleyenTopKuyrugu(YazdirIslemi& islem, Calistirici calistirici,
                                       QObject* parent)
    : QObject(parent), islem_(islem), calistirici_(std::move(calistirici)) {
    if (!calistirici_)
        calistirici_ = [this](const YazdirGirdisi& g, bool onay) { return islem_.yazdir(g, onay); };
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    connect(&zamanlayici_, &QTimer::timeout, this, &BekleyenTopKuyrugu::ilerle);
}

void BekleyenTopKuyrugu::iste(const YazdirGirdisi& girdi, Kaynak kaynak) {
    if (adimda_ || soruda_ || !bekleyenler_.isEmpty()) {
        if (kaynak == Kaynak::Sayac)
            bekleyenler_.append({girdi, false});
        if (!bekleyenler_.isEmpty())
            bildir();
        zamanla();
        return;
    }
    calistir({girdi, false});
}

void BekleyenTopKuyrugu::yanitla(bool evet) {
    if (!soruda_ || bekleyenler_.isEmpty())
        return;
    soruda_ = false;
    Bekleyen b = bekleyenler_.takeFirst();
    if (evet) {
        b.sayacOnaylandi = true;
        calistir(b);
        return;
    }
    zamanla();
}

void BekleyenTopKuyrugu::ilerle() {
    if (adimda_ || soruda_ || bekleyenler_.isEmpty())
        return;
    if (bekliyor_) {
        if (const std::optional<QString> durum = islem_.mesgul()) {
            emit beklemeDegisti(true, *durum);
            zamanla();
            return;
        }
        beklemeyiBitir();
    }
    if (islem_.sogumaKalanMs() > 0) {
        zamanla();
        return;
    }
    calistir(bekleyenler_.takeFirst());
}

int BekleyenTopKuyrugu::bosalt() {
    const int n = sayi();
    bekleyenler_.clear();
    soruda_ = false;
    zamanlayici_.stop();
    beklemeyiBitir();
    return n;
}

void BekleyenTopKuyrugu::calistir(const Bekleyen& b) {
    adimda_ = true;
    emit calisiyor(true);
    const YazdirSonucu s = calistirici_(b.girdi, b.sayacOnaylandi);
    emit calisiyor(false);
    adimda_ = false;
    sonucuIsle(b, s);
}

void BekleyenTopKuyrugu::sonucuIsle(const Bekleyen& b, const YazdirSonucu& s) {
    if (s.durum == Durum::Mesgul) {
        // First in its turn again: the rolls keep their order.
        bekleyenler_.prepend(b);
        const bool yeni = !bekliyor_;
        bekliyor_ = true;
        if (yeni)
            bildir();
        emit beklemeDegisti(true, s.baslik);
    } else if (s.durum == Durum::SayacOnayiGerekli) {
        bekleyenler_.prepend(b);
        soruda_ = true;
    }
    // The screen may answer the question or ask for a roll from here.
    emit sonuc(s);
    kilitliyseBirak();
    zamanla();
}

void BekleyenTopKuyrugu::beklemeyiBitir() {
    if (!bekliyor_)
        return;
    bekliyor_ = false;
    emit beklemeDegisti(false, {});
}

void BekleyenTopKuyrugu::kilitliyseBirak() {
    if (!islem_.kilitli() || bekleyenler_.isEmpty())
        return;
    const int n = bosalt();
    kt::Bildirim::goster(QStringLiteral("KAYIT YAPILMADI"),
                         QStringLiteral("Etiket formatı yanlış: bekleyen %1 top kaydedilmedi ve "
                                        "etiketi basılmadı.")
                             .arg(n),
                         Qt::red, YazdirIslemi::UyariSuresi);
}

void BekleyenTopKuyrugu::zamanla() {
    if (adimda_ || soruda_ || bekleyenler_.isEmpty()) {
        if (bekleyenler_.isEmpty())
            zamanlayici_.stop();
        return;
    }
    if (bekliyor_) {
        zamanlayici_.start(YazdirIslemi::BeklemeAraligiMs);
        return;
    }
    // The next roll once the cool-down is over; at once (from the event loop,
    // so that the screen shows the roll before) when there is none.
    const qint64 kalan = islem_.sogumaKalanMs();
    zamanlayici_.start(kalan > 0 ? int(kalan) + 1 : 0);
}

void BekleyenTopKuyrugu::bildir() const {
    const QString metin =
        bekliyor_ ? QStringLiteral("Başka bir istasyon yazıyor: %1 top veritabanı serbest "
                                   "kalınca kaydedilip etiketi basılacak.")
                  : QStringLiteral("%1 top sırada: sırayla kaydedilip etiketi basılacak.");
    kt::Bildirim::goster(QStringLiteral("KAYIT BEKLİYOR"), metin.arg(bekleyenler_.size()), Qt::red,
                         YazdirIslemi::UyariSuresi);
}
