#include "giriskurallari.h"

#include <QRegularExpression>

namespace {
bool rakamMi(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

ElleTusSonucu ElleGirisTusu(const QString& metin, QChar tus) {
    ElleTusSonucu s;
    s.karakter = tus;
    if (tus == QLatin1Char('\r') || tus == QLatin1Char('\n')) {
        s.karar = ElleTusSonucu::Onayla;
        return s;
    }
    if (tus == QLatin1Char(','))
        s.karakter = tus = QLatin1Char('.');
    const bool geriSil = tus == QLatin1Char('\b');
    const qsizetype nokta = metin.indexOf(QLatin1Char('.')); // 0-based
    if (tus == QLatin1Char('.') && (metin.isEmpty() || nokta >= 0))
        return s;
    // Two digits after the point already: only Backspace.
    if (nokta >= 1 && nokta <= 3 && metin.size() == nokta + 3 && !geriSil)
        return s;
    // Three digits and no point: only the point or Backspace.
    if (nokta < 0 && metin.size() == 3 && tus != QLatin1Char('.') && !geriSil)
        return s;
    if (geriSil || tus == QLatin1Char('.') || rakamMi(tus))
        s.karar = ElleTusSonucu::Kabul;
    return s;
}

std::optional<QString> ElleMetniDuzelt(const QString& metin) {
    static const QRegularExpression sinir(QStringLiteral("^[0-9]{0,3}(\\.[0-9]{0,2})?$"));
    QString t = metin.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!sinir.match(t).hasMatch())
        return std::nullopt;
    return t;
}

std::optional<QString> ElleDegerBicimle(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool sayi = false;
    const double deger = t.toDouble(&sayi);
    if (!sayi)
        return std::nullopt;
    return QString::number(deger, 'f', 2);
}

bool BagliAlanTusuKabulMu(QChar tus) {
    const char16_t k = tus.unicode();
    return k == 8 || k == 9 || k == 13 || k == 27 || k == 127 || rakamMi(tus);
}

bool BagliAlanMetniGecerliMi(const QString& metin) {
    if (metin.trimmed().isEmpty())
        return true;
    for (const QChar c : metin)
        if (!rakamMi(c))
            return false;
    return true;
}
