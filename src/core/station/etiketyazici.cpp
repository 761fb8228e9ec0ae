#include "etiketyazici.h"

#include "core/devices/etiketciktisi.h"

bool PortEtiketYazici::yazdir(const QStringList& satirlar) {
    return yazici_.AnaDosyaYaz(satirlar);
}

bool PortEtiketYazici::sigarMi(const QStringList& satirlar) const {
    return yazici_.EtiketSigarMi(satirlar);
}

QString PortEtiketYazici::sonHata() const {
    return yazici_.SonHata;
}
