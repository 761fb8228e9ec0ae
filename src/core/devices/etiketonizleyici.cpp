#include "etiketonizleyici.h"

#include "eplcizici.h"
#include "etikettuvali.h"
#include "zplcizici.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The label size the data set (the last of each command), else the fallback.
QSize Boyut(const QByteArray& veri, EtiketDili dil, QSize varsayilan) {
    static const QRegularExpression zplGenislik(QStringLiteral("\\^PW\\s*(\\d+)"));
    static const QRegularExpression zplUzunluk(QStringLiteral("\\^LL\\s*(\\d+)"));
    static const QRegularExpression eplGenislik(QStringLiteral("^q(\\d+)"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression eplUzunluk(QStringLiteral("^Q(\\d+)"),
                                               QRegularExpression::MultilineOption);
    const bool zpl = dil == EtiketDili::ZPL;
    const QString metin = QString::fromLatin1(veri);
    QSize s = varsayilan;
    for (const auto& m : (zpl ? zplGenislik : eplGenislik).globalMatch(metin))
        s.setWidth(m.captured(1).toInt());
    for (const auto& m : (zpl ? zplUzunluk : eplUzunluk).globalMatch(metin))
        s.setHeight(m.captured(1).toInt());
    // A mistyped size must not ask for gigabytes: 4000 dots is 50 cm at 203 dpi.
    return s.boundedTo(QSize(4000, 4000)).expandedTo(QSize(8, 8));
}

} // namespace

EtiketOnizlemesi EtiketOnizleyici::ciz(const QByteArray& veri, const EtiketOnizlemeAyari& ayar) {
    const int dpi = ayar.dpi > 0 ? ayar.dpi : 203;
    // Printers count whole dots per millimetre: 8 at 203 dpi, 12 at 300, 24 at 600.
    const double noktaMm = double(std::lround(dpi / 25.4));
    const QSize varsayilan(int(std::lround(ayar.varsayilanMm.width() * noktaMm)),
                           int(std::lround(ayar.varsayilanMm.height() * noktaMm)));
    EtiketOnizlemesi o;
    EtiketTuvali tuval(Boyut(veri, ayar.dil, varsayilan));
    if (ayar.dil == EtiketDili::ZPL)
        ZplCizici(tuval, dpi).ciz(veri);
    else
        EplCizici(tuval, dpi).ciz(veri);
    o.tasmalar = tuval.tasmalar();
    o.uyarilar = tuval.uyarilar();
    o.adim = tuval.adim();
    o.resim = tuval.resim();
    return o;
}
