#pragma once

#include "sevkraporsatiri.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QPainter;

// "SEVKIYAT RAPORU" of one shipment as a PDF on A4 portrait, positions in
// points from the top left (x is the left edge, y the top of the text): the
// title and the shipment's header block on page 1 with its rows from y 136,
// further pages with a shorter head and rows from y 98, 12 points apart, every
// second row on a light band.
class SevkDetayPdfYazici {
public:
    struct Bilgi {
        QString musteri;
        QString topSayisi;
        QString kupon;
        QString sevkNo;
        QString metraj;
        QString kg;
        QDateTime zaman;
        bool virgul = false; // metres and weights with a decimal comma
    };

    static constexpr int IlkSayfaSatiri = 57;
    static constexpr int SayfaBasinaSatir = 60;

    bool yaz(const QString& dosya, const Bilgi& bilgi, const QList<SevkDetaySatiri>& satirlar);
    QString hata() const { return hata_; }

private:
    void ilkSayfaBasligi(QPainter& p, const Bilgi& bilgi) const;
    // The page line, the two rules and the column headings; the rows follow at ilkSatir.
    void sayfaBasligi(QPainter& p, const Bilgi& bilgi, int sayfa, double ustY) const;
    void satirYaz(QPainter& p, const SevkDetaySatiri& r, int siraNo, double y, bool bantli,
                  bool virgul) const;

    QString hata_;
};
