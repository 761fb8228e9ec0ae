#pragma once

#include <QFont>
#include <QString>
#include <functional>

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

// Rows of a PDF list are this many points apart.
inline constexpr double PdfSatirAraligi = 12;

// A list over pages: rows PdfSatirAraligi apart; a new page begins once the running
// position has passed y 800.
struct PdfListesi {
    double ilkSayfaSatiri;     // top of the first row on page 1
    double sonrakiSayfaSatiri; // and on the later pages
    int satirSayisi;
    // Draws the head of the page (numbered from 1).
    std::function<void(QPainter&, int sayfa)> sayfaBasi;
    // Draws row i (from 0), the sayfadaki-th on its page, with its top at y.
    std::function<void(QPainter&, int i, int sayfadaki, double y)> satir;
};

// Writes the list as an A4 PDF; false with the reason in hata when the file
// cannot be opened.
bool PdfListesiYaz(const QString& dosya, const PdfListesi& liste, QString* hata);

} // namespace kt
