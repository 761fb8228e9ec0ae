#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Draws on a page in millimetres from the top left of its printable area, so
// one layout serves a printer, a PDF writer and a preview alike whatever their
// resolution. Font sizes stay in points.
class MmKalem {
public:
    MmKalem(QPainter& ressam, double dpiX, double dpiY);

    // Report fonts: Arial where the system has it or a metric twin (Liberation
    // Sans on Debian), else DejaVu Sans; all carry the Turkish letters.
    static QFont yazi(double punto, bool kalin = false, bool altiCizili = false);

    // One line of text inside the box; a text wider than its box is cut with
    // an ellipsis rather than running into the next column.
    void metin(const QRectF& kutuMm, const QString& metin, const QFont& yazi,
               Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter);
    // Text that wraps inside the box (an address).
    void sarmaliMetin(const QRectF& kutuMm, const QString& metin, const QFont& yazi);
    void cizgi(double x1, double y1, double x2, double y2, double kalinlikMm = 0.2);
    void cerceve(const QRectF& kutuMm, double kalinlikMm = 0.2);

private:
    QRectF cihazda(const QRectF& mm) const;

    QPainter& ressam_;
    double x_;
    double y_;
};
