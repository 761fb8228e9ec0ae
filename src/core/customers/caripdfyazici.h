#pragma once

#include "carisatiri.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QPainter;

// The ledger as a PDF on A4 portrait, positions in points from the top left
// (x is the left edge, y the top of the text): a title, on every page a header
// with page number, time, balance and column headings, then one row per entry
// every 12 points from y 108, 59 rows a page.
class CariPdfYazici {
public:
    struct Bilgi {
        QString baslik;  // the title on the first page
        QString bakiye;  // the balance value as the screen shows it
        QDateTime zaman; // printed in every header
    };

    static constexpr int SayfaBasinaSatir = 59;

    bool yaz(const QString& dosya, const Bilgi& bilgi, const QList<CariSatiri>& satirlar);
    QString hata() const { return hata_; }

private:
    void sayfaBasligi(QPainter& p, const Bilgi& bilgi, int sayfa) const;
    void satirYaz(QPainter& p, const CariSatiri& r, int siraNo, double y) const;

    QString hata_;
};
