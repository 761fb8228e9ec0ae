#include "portkontrolu.h"

#include "core/config/ayarlar.h"
#include "core/devices/seriport.h"

QStringList PortKontrolu::acilamayanlar(const Ayarlar& ayarlar) {
    QStringList l;
    for (int no = 1; no <= int(ayarlar.Com.size()); ++no) {
        SeriPort port;
        port.setCihaz(SeriPort::cihazYolu(ayarlar, no));
        if (port.ac())
            port.kapat();
        else
            l << QStringLiteral("Com%1").arg(no);
    }
    return l;
}
