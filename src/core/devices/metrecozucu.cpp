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
QString OkumaParcasi(const QString& tampon, qsizetype isaret, qsizetype adet) {
    const qsizetype bas = qMax<qsizetype>(isaret - 7, 0);
    return tampon.mid(bas, adet);
}

} // namespace

void MetreCozucu::setSayacTip(const QString& sayacTip) {
    if (sayacTip == sayacTip_)
        return;
    sayacTip_ = sayacTip;
    tampon_.clear();
    cerceveTamponu_.clear();
}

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
        const QString okuma = OkumaParcasi(tampon_, konum, adet).trimmed();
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

MetreCozucu::Sonuc MetreCozucu::vos402Coz(const QByteArray& parca, const QString& gosterilen) {
    // Frames are taken in the order they came, whatever the chunk borders: a
    // final count and the end-of-roll frame often arrive in one chunk, and the
    // roll must be recorded with that count.
    constexpr qsizetype CerceveBoyu = 4;
    cerceveTamponu_ += parca;
    std::optional<quint32> sonSayi;
    bool ruloSonu = false;
    qsizetype konum = 0;
    while (!ruloSonu && cerceveTamponu_.size() - konum >= CerceveBoyu) {
        const auto bayt = [&](qsizetype i) { return quint8(cerceveTamponu_.at(konum + i)); };
        if (bayt(0) == 0xFF) {
            // Frames after it belong to the next roll: they wait for the next chunk.
            ruloSonu = true;
        } else if (!(bayt(3) & 0x80)) {
            sonSayi = quint32(bayt(0)) * 65536u + quint32(bayt(1)) * 256u + bayt(2);
        }
        konum += CerceveBoyu;
    }
    cerceveTamponu_.remove(0, konum);

    Sonuc sonuc;
    if (sonSayi) {
        const QString metin = santimdenMetre(*sonSayi);
        if (metin != gosterilen)
            sonuc.gosterge = metin;
    }
    if (ruloSonu)
        sonuc.yazdir = Yazdir::Hemen;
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
