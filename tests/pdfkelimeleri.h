#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <gtest/gtest.h>

// One word of `pdftotext -bbox`: its text, page (1..) and box in points from
// the page's top left.
struct PdfKelime {
    QString metin;
    int sayfa = 0;
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
};

// The words of a PDF file; empty when pdftotext fails. sayfaSayisi and
// sayfaBoyu, when given, receive the number of pages and the size in points
// of the first page.
QList<PdfKelime> PdfKelimeleri(const QString& dosya, int* sayfaSayisi = nullptr,
                               QSizeF* sayfaBoyu = nullptr);

// Whether a word of that text stands on that page at the point (within 1.5
// points across and 2.5 down); x < 0 checks the line only.
::testing::AssertionResult KelimeYerinde(const QList<PdfKelime>& kelimeler, const QString& metin,
                                         int sayfa, double x, double y);
