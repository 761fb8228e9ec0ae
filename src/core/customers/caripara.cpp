#include "caripara.h"

#include "core/util/metin.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace kt {

QString CariParaBicimle(double tutar) {
    // Sums of two-decimal columns carry binary noise (0.1 + 0.2); cents are what counts.
    double yuvarlak = std::round(tutar * 100.0) / 100.0;
    if (yuvarlak == 0)
        yuvarlak = 0; // no "-0"
    const QString metin = QString::number(yuvarlak, 'f', QLocale::FloatingPointShortest);
    const bool eksi = metin.startsWith(u'-');
    const QString mutlak = eksi ? metin.mid(1) : metin;
    const qsizetype nokta = mutlak.indexOf(u'.');
    const QString tam = nokta < 0 ? mutlak : mutlak.left(nokta);
    QString kesir = nokta < 0 ? QString() : mutlak.mid(nokta + 1);
    if (tam.size() > 3 && !kesir.isEmpty() && kesir.size() < 2)
        kesir += u'0';
    QString sonuc = (eksi ? QStringLiteral("-") : QString()) + RakamlariGrupla(tam, u'.');
    if (!kesir.isEmpty())
        sonuc += u',' + kesir;
    return sonuc;
}

std::optional<QString> OdemeTutari(const QString& metin) {
    static const QRegularExpression bicim(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    const QString temiz = metin.trimmed();
    if (!bicim.match(temiz).hasMatch())
        return std::nullopt;
    QString tutar = temiz;
    tutar.replace(u',', u'.');
    if (tutar.toDouble() == 0)
        return std::nullopt;
    return tutar;
}

} // namespace kt
