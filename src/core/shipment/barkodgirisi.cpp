#include "barkodgirisi.h"

#include "core/config/ayarlar.h"
#include "core/devices/istasyonportlari.h"
#include "core/devices/seriport.h"
#include "core/station/topbarkodu.h"

namespace BarkodGirisi {

bool tusKabul(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'\b' || c == u'\r' || c == u'\n';
}

int uzunluk(bool tekil) {
    return OkunanBarkodUzunlugu(tekil);
}

bool kendiligindenEkle(const QString& metin, bool tekil) {
    return metin.size() == uzunluk(tekil);
}

QString seriParca(const QByteArray& parca) {
    QByteArray kalan;
    for (const char b : parca)
        if (b != '\r' && b != '\n' && b != ' ')
            kalan.append(b);
    return QString::fromLatin1(kalan);
}

OkuyucuPortu okuyucuPortu(const Ayarlar& ayarlar) {
    OkuyucuPortu p;
    p.ad = ayarlar.BarPort.left(5);
    p.hiz = ayarlar.BarkodHiz ? 9600 : 115200;
    p.klavye = p.ad == QStringLiteral("USB");
    if (!p.klavye) {
        const int no = IstasyonPortlari::comNumarasi(p.ad, 9);
        p.cihaz = SeriPort::cihazYolu(ayarlar, no == 0 ? 10 : no);
    }
    return p;
}

} // namespace BarkodGirisi
