#include "sayibicimi.h"

#include "metin.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace kt {
namespace {

struct Desen {
    QString onEk;
    QString sonEk;
    int enAzTamHane = 0;
    int enAzOndalik = 0;
    int enCokOndalik = 0;
    bool binlik = false;
};

bool DesenKarakteriMi(QChar c) {
    return c == u'#' || c == u'0' || c == u'.' || c == u',';
}

Desen DeseniAyir(const QString& bicim) {
    Desen d;
    qsizetype bas = 0;
    while (bas < bicim.size() && !DesenKarakteriMi(bicim[bas]))
        ++bas;
    qsizetype son = bas;
    while (son < bicim.size() && DesenKarakteriMi(bicim[son]))
        ++son;
    d.onEk = bicim.left(bas);
    d.sonEk = bicim.mid(son);
    bool ondalikta = false;
    for (qsizetype i = bas; i < son; ++i) {
        const QChar c = bicim[i];
        if (c == u'.') {
            ondalikta = true;
        } else if (c == u',') {
            d.binlik = true;
        } else if (ondalikta) {
            ++d.enCokOndalik;
            if (c == u'0')
                d.enAzOndalik = d.enCokOndalik;
        } else if (c == u'0') {
            ++d.enAzTamHane;
        }
    }
    return d;
}

} // namespace

QString SayiBicimle(double sayi, const QString& bicim) {
    const Desen d = DeseniAyir(bicim);
    const bool eksi = sayi < 0;
    QString metin = QString::number(std::fabs(sayi), 'f', d.enCokOndalik);
    QString tam = metin.section(u'.', 0, 0);
    QString ondalik = d.enCokOndalik > 0 ? metin.section(u'.', 1, 1) : QString();
    while (ondalik.size() > d.enAzOndalik && ondalik.endsWith(u'0'))
        ondalik.chop(1);
    if (tam == u"0" && d.enAzTamHane == 0)
        tam.clear();
    while (tam.size() < d.enAzTamHane)
        tam.prepend(u'0');
    if (d.binlik)
        tam = RakamlariGrupla(tam, u',');
    QString govde = tam;
    if (!ondalik.isEmpty())
        govde += u'.' + ondalik;
    const bool sifirMi =
        govde.isEmpty() || !govde.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (eksi && !sifirMi)
        govde.prepend(u'-');
    return d.onEk + govde + d.sonEk;
}

void BicimAyarla() {
    QLocale::setDefault(QLocale::c());
}

} // namespace kt
