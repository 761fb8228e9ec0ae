#include "metrecozucu.h"

namespace {

const QString Beijer = QStringLiteral("BEIJER");
const QString Hitech = QStringLiteral("HITECH");
const QString Brl305 = QStringLiteral("BRL-305");
const QString Vos402 = QStringLiteral("Vos402");

// The counters' own text with the padding they put around it removed; the
// NUL bytes of BRL-305 frames are kept, as its reading is cut by position.
QString ParcaMetni(const QByteArray& parca, bool nulAt) {
    QString metin;
    metin.reserve(parca.size());
    for (const char c : parca) {
        if (c == ' ' || c == '\r' || c == '\n' || (nulAt && c == '\0'))
            continue;
        metin.append(QChar(uchar(c)));
    }
    return metin;
}

// Cut count characters starting 7 before the marker at index isaret; a start
// before the text begins is clamped to its first character.
QString Kes(const QString& tampon, qsizetype isaret, qsizetype adet) {
    const qsizetype bas = qMax<qsizetype>(isaret - 7, 0);
    return tampon.mid(bas, adet);
}

} // namespace

MetreCozucu::Sonuc MetreCozucu::coz(const QByteArray& parca, const QString& gosterilen) {
    if (sayacTip_ == Vos402)
        return vos402Coz(parca, gosterilen);
    if (sayacTip_ == Beijer || sayacTip_ == Hitech || sayacTip_ == Brl305)
        return metinCoz(parca);
    return {};
}

MetreCozucu::Sonuc MetreCozucu::metinCoz(const QByteArray& parca) {
    const bool beijer = sayacTip_ == Beijer;
    const bool brl = sayacTip_ == Brl305;
    const QString metin = ParcaMetni(parca, !brl);
    if (beijer)
        tampon_ += metin;
    else
        tampon_ = metin;

    const QString isaret = brl ? QStringLiteral("m\"") : QStringLiteral("/");
    const qsizetype adet = brl ? 7 : 5;
    for (;;) {
        const qsizetype konum = tampon_.indexOf(isaret);
        if (konum < 0)
            return {};
        const QString okuma = Kes(tampon_, konum, adet).trimmed();
        bool tamam = sayiMi(okuma);
        // "1.2.3" or "4-5" pass the character test but are no number.
        const double deger = tamam ? okuma.toDouble(&tamam) : 0.0;
        if (tamam) {
            Sonuc sonuc;
            sonuc.gosterge = metreBicimi(deger);
            if (beijer) {
                tampon_.clear();
                sonuc.yazdir = Yazdir::Gecikmeli;
            } else {
                sonuc.yazdir = Yazdir::Hemen;
            }
            return sonuc;
        }
        if (!beijer)
            return {};
        // A failed reading must not pin every later message to the same "/":
        // drop through it and try the next one that has arrived.
        tampon_.remove(0, konum + 1);
    }
}

MetreCozucu::Sonuc MetreCozucu::vos402Coz(const QByteArray& parca,
                                          const QString& gosterilen) const {
    quint32 sayi = 0;
    quint8 durum = 0;
    bool ruloSonu = false;
    const qsizetype n = parca.size();
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 b = quint8(parca.at(i));
        switch (n - 1 - i) {
        case 3:
            if (b == 0xFF)
                ruloSonu = true;
            else
                sayi = quint32(b) * 65536u;
            break;
        case 2:
            sayi += quint32(b) * 256u;
            break;
        case 1:
            sayi += b;
            break;
        default:
            // The last byte, and any before the last four, are the status.
            durum = b;
            break;
        }
    }
    Sonuc sonuc;
    if (ruloSonu) {
        sonuc.yazdir = Yazdir::Hemen;
        return sonuc;
    }
    if (durum & 0x80)
        return sonuc;
    const QString metin = santimdenMetre(sayi);
    if (metin != gosterilen)
        sonuc.gosterge = metin;
    return sonuc;
}

QString MetreCozucu::metreBicimi(double deger) {
    return QString::number(deger, 'f', 2);
}

bool MetreCozucu::sayiMi(const QString& metin) {
    if (metin.trimmed().isEmpty())
        return false;
    for (const QChar c : metin) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString MetreCozucu::santimdenMetre(quint32 sayi) {
    const QString rakamlar = QString::number(sayi).rightJustified(2, QLatin1Char('0'));
    return rakamlar.left(rakamlar.size() - 2) + QLatin1Char('.') + rakamlar.right(2);
}
