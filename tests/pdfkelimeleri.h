#pragma once

#include <QList>
#include <QString>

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

// The words of a PDF file; empty when pdftotext fails. sayfaSayisi, when
// given, receives the number of pages.
QList<PdfKelime> PdfKelimeleri(const QString& dosya, int* sayfaSayisi = nullptr);
