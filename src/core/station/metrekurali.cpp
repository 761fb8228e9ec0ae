#include "metrekurali.h"

QString MetreMetni(const QString& gosterge) {
    QString m = gosterge;
    m.chop(1);
    return m + QLatin1Char('0');
}

MetreDenetimi MetreDenetle(const QString& gosterge) {
    MetreDenetimi d;
    d.metin = MetreMetni(gosterge);
    const QString t = d.metin.trimmed();
    if (t.isEmpty())
        return d;
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return d;
    bool sayi = false;
    const double deger = t.toDouble(&sayi);
    d.tamam = sayi && deger >= 1.0;
    return d;
}
