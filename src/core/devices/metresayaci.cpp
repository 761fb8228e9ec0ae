/*
 * Passes metre-port chunks to the decoder only while printing is ready, and stores and announces
 * any new display text. It then turns a print request into an immediate signal or a single-shot
 * 200 ms delay.
 */
#include "metresayaci.h"

MetreSayaci::MetreSayaci(QObject* parent) : QObject(parent) {
    gecikmeliKayit_.setSingleShot(true);
    gecikmeliKayit_.setInterval(GecikmeliKayitMs);
    connect(&gecikmeliKayit_, &QTimer::timeout, this, &MetreSayaci::yazdirIstendi);
}

void MetreSayaci::commPortMetreReceiveData(const QByteArray& parca) {
    if (!yazdirHazir_)
        return;
    const MetreCozucu::Sonuc sonuc = cozucu_.coz(parca, gosterge_);
    if (sonuc.gosterge) {
        gosterge_ = *sonuc.gosterge;
        emit gostergeDegisti(gosterge_);
    }
    switch (sonuc.yazdir) {
    case MetreCozucu::Yazdir::Hemen:
        emit yazdirIstendi();
        break;
    case MetreCozucu::Yazdir::Gecikmeli:
        // Restarting a running single-shot timer pushes its deadline back, so quick repeated
        // requests give one yazdirIstendi.
        gecikmeliKayit_.start();
        break;
    case MetreCozucu::Yazdir::Yok:
        break;
    }
}
