#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPdfWriter;

namespace kt {

// The PDF reports place their texts in points from the top left, as their
// layouts are given.

// An A4 portrait page without margins where one unit is one point.
void PdfSayfasiKur(QPdfWriter& pdf);
QFont PdfYaziTipi(const QString& aile, double punto, bool kalin, bool egik);
// Writes the text with its top (not its baseline, as QPainter does) at y.
void PdfYaz(QPainter& p, double x, double y, const QString& metin);

} // namespace kt
