#include "istasyonportlari.h"

#include "core/config/ayarlar.h"
#include "core/util/bekle.h"
#include "etiketciktisi.h"
#include "seriport.h"

namespace {

constexpr int IzlemeMs = 3000;
constexpr int SessizlikMs = 1000;
constexpr int MetreBaud = 9600;
constexpr int YaziciBaud = 9600;

// A port that never got a number uses Com2's device.
void VarsayilanCihaz(SeriPort* port, const Ayarlar& ayarlar) {
    if (port->cihaz().isEmpty())
        port->setCihaz(SeriPort::cihazYolu(ayarlar, SeriPort::VarsayilanPortNo));
}

} // namespace

IstasyonPortlari::IstasyonPortlari(SeriPort* metrePort, EtiketCiktisi* yazici, QObject* parent)
    : QObject(parent), metre_(metrePort), yazici_(yazici) {
    izleme_.setInterval(IzlemeMs);
    yaziciIzleme_.setInterval(IzlemeMs);
    sessizlik_.setInterval(SessizlikMs);
    connect(&yaziciIzleme_, &QTimer::timeout, this, &IstasyonPortlari::yaziciIzlemeTuru);
    // A port that fails turns its panel red at once, not at the next watch.
    connect(metre_, &SeriPort::koptu, this, [this] { metreRengi(Kirmizi); });
    connect(&sessizlik_, &QTimer::timeout, this, [this] { ++sessizlikSayisi_; });
    connect(&izleme_, &QTimer::timeout, this, &IstasyonPortlari::izlemeTuru);
    connect(metre_, &SeriPort::veriGeldi, this, [this] {
        sessizlikSayisi_ = 0;
        if (izleme_.isActive() && metre_->acikMi())
            metreRengi(Yesil);
    });
}

int IstasyonPortlari::comNumarasi(const QString& portAdi, int enBuyuk) {
    if (!portAdi.startsWith(QLatin1String("Com")))
        return 0;
    const QString sayi = portAdi.mid(3);
    bool tamam = false;
    const int n = sayi.toInt(&tamam);
    // "Com07" or "Com 7" name no port.
    if (!tamam || n < 1 || n > enBuyuk || QString::number(n) != sayi)
        return 0;
    return n;
}

void IstasyonPortlari::portBak(const Ayarlar& ayarlar) {
    emit sayacModeliPaneli(ayarlar.SayacTip);
    metreyiAc(ayarlar);
    yaziciyiAc(ayarlar);
}

void IstasyonPortlari::durdur() {
    yaziciIzleme_.stop();
    metreyiDurdur();
}

void IstasyonPortlari::metreyiDurdur() {
    izleme_.stop();
    sessizlik_.stop();
    metre_->kapat();
}

void IstasyonPortlari::metreyiAc(const Ayarlar& ayarlar) {
    metreyiDurdur();
    metreMetni_ = ayarlar.MetrePort;
    metreRengi_ = QColor(); // the panel is always redrawn here
    if (!ayarlar.SayacVar) {
        metreRengi(Kirmizi);
        return;
    }
    metre_->setBaud(MetreBaud);
    VarsayilanCihaz(metre_, ayarlar);
    if (const int n = comNumarasi(ayarlar.MetrePort, 10))
        metre_->setCihaz(SeriPort::cihazYolu(ayarlar, n));
    metre_->ac();
    kt::Bekle(10);
    metreRengi(metre_->acikMi() ? Yesil : Kirmizi);
    if (ayarlar.OtoRunPort) {
        sessizlikSayisi_ = 0;
        izleme_.start();
        sessizlik_.start();
    }
}

void IstasyonPortlari::yaziciyiAc(const Ayarlar& ayarlar) {
    yaziciIzleme_.stop();
    yaziciMetni_ = ayarlar.YaziciPort;
    SeriPort* port = yazici_->ZplComPort;
    if (port && port->acikMi())
        port->kapat();
    yazici_->LptYolu = ayarlar.portYolu(QStringLiteral("LPT"));

    if (ayarlar.YaziciPort == QLatin1String("USB") || ayarlar.YaziciPort == QLatin1String("LPT")) {
        yazici_->BaglantiYeri = ayarlar.YaziciPort == QLatin1String("USB") ? EtiketCiktisi::btUSB
                                                                           : EtiketCiktisi::btLpt;
        yaziciRengi(ayarlar.YaziciPort, Mavi);
        return;
    }
    yazici_->BaglantiYeri = EtiketCiktisi::btComPort;
    if (!port) {
        yaziciRengi(ayarlar.YaziciPort, Kirmizi);
        return;
    }
    connect(port, &SeriPort::koptu, this, &IstasyonPortlari::yaziciKoptu, Qt::UniqueConnection);
    VarsayilanCihaz(port, ayarlar);
    if (const int n = comNumarasi(ayarlar.YaziciPort, 9))
        port->setCihaz(SeriPort::cihazYolu(ayarlar, n));
    port->setBaud(YaziciBaud);
    port->ac();
    kt::Bekle(20);
    yaziciRengi(ayarlar.YaziciPort, port->acikMi() ? Yesil : Kirmizi);
    yaziciIzleme_.start();
}

void IstasyonPortlari::yaziciIzlemeTuru() {
    SeriPort* port = yazici_->ZplComPort;
    if (!port || port->saglikliMi())
        return;
    port->kapat();
    const QColor renk = port->ac() ? Yesil : Kirmizi;
    if (renk != yaziciRengi_)
        yaziciRengi(yaziciMetni_, renk);
}

void IstasyonPortlari::yaziciKoptu() {
    yaziciRengi(yaziciMetni_, Kirmizi);
}

void IstasyonPortlari::izlemeTuru() {
    // A silent counter between rolls is normal: only a port in error or a
    // vanished device is cycled.
    if (metre_->saglikliMi())
        return;
    metre_->kapat();
    const bool acildi = metre_->ac();
    if (acildi) {
        sessizlik_.start();
        sessizlikSayisi_ = 0;
    }
    metreRengi(acildi ? Yesil : Kirmizi);
    emit metrePortuYenidenAcildi(acildi);
}

void IstasyonPortlari::metreRengi(const QColor& renk) {
    if (renk == metreRengi_)
        return;
    metreRengi_ = renk;
    emit metrePaneli(metreMetni_, renk);
}

void IstasyonPortlari::yaziciRengi(const QString& metin, const QColor& renk) {
    yaziciRengi_ = renk;
    emit yaziciPaneli(metin, renk);
}
