#pragma once

#include "etiketsablonu.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QStringList>

// What a preview is drawn for: the printer language, its resolution and the
// label size used when the data do not set one (^PW/^LL, q/Q).
struct EtiketOnizlemeAyari {
    EtiketDili dil = EtiketDili::ZPL;
    int dpi = 203;
    QSizeF varsayilanMm{100, 50};
};

struct EtiketOnizlemesi {
    QImage resim; // one pixel a printer dot
    // What could not be drawn as the printer would; each is also marked in red.
    QStringList uyarilar;
    // The fields that would spoil the printed label (also among the warnings):
    // text past the label's edge, its ^FB box or onto another field, bars off the label.
    QStringList tasmalar;
    // Work the drawing took (bytes read, characters laid out): linear in the data.
    qint64 adim = 0;
};

// Draws a filled label from the bytes a printer gets, so a template can be
// seen before a roll of labels is spent on it.
class EtiketOnizleyici {
public:
    static EtiketOnizlemesi ciz(const QByteArray& veri, const EtiketOnizlemeAyari& ayar = {});
};
