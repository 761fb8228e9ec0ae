#pragma once

#include "etikettuvali.h"

#include <QByteArray>
#include <QStringList>

// Draws an EPL2 (or PPLB, which reads the same commands) label: one command a
// line, text in the printer's five fixed-pitch fonts, bars, lines and boxes.
// Commands it does not know are listed and marked on the picture.
class EplCizici {
public:
    EplCizici(EtiketTuvali& tuval, int dpi);
    void ciz(const QByteArray& veri);

private:
    void satir(const QString& s);
    void yazi(const QStringList& p);
    void barkod(const QStringList& p);
    void cizgi(const QStringList& p, bool ters, bool beyaz);
    void kutu(const QStringList& p);
    EtiketTuvali::Yazi font(int no, int yatay, int dikey) const;
    // A field starting left of or above the label is cut: said, not hidden.
    void konumDenetle(const QStringList& p, const QString& ad);
    void isaretle(const QStringList& p, const QString& ad, const QString& neden);

    EtiketTuvali& tuval_;
    int dpi_;
};
