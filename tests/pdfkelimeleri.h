#pragma once

#include <QList>
#include <QString>

// One word of `pdftotext -bbox`: its text, page (from 1) and top-left corner in points.
struct PdfKelime {
    QString metin;
    int sayfa;
    double x;
    double y;
};

// The words of a PDF as poppler reads them; empty when pdftotext fails.
QList<PdfKelime> PdfKelimeleri(const QString& dosya);
// The first word of that text on that page; nullptr when there is none.
const PdfKelime* PdfKelimeBul(const QList<PdfKelime>& kelimeler, const QString& metin, int sayfa);
