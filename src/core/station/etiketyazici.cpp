#include "etiketyazici.h"

#include "core/devices/tpzpl.h"

bool TPZplEtiketYazici::yazdir(const QStringList& satirlar) {
    return yazici_.AnaDosyaYaz(satirlar);
}

bool TPZplEtiketYazici::sigarMi(const QStringList& satirlar) const {
    return yazici_.EtiketSigarMi(satirlar);
}

QString TPZplEtiketYazici::sonHata() const {
    return yazici_.SonHata;
}
