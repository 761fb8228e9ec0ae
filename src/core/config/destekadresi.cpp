#include "destekadresi.h"

#include "karistirici.h"

#include <QFile>
#include <QTextStream>

namespace kt {

QString DestekAdresiOku(const QString& programKlasoru, const QString& programAdi) {
    QFile dosya(programKlasoru + u'/' + programAdi + QStringLiteral(".dat"));
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString::fromLatin1(VarsayilanDestekAdresi);
    QTextStream akis(&dosya);
    QString adres;
    bool satirVar = false;
    while (!akis.atEnd()) {
        adres = Coz(akis.readLine().trimmed());
        satirVar = true;
    }
    return satirVar ? adres : QString::fromLatin1(VarsayilanDestekAdresi);
}

} // namespace kt
