#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace kt {

// A grid as the exporters receive it: what a list screen shows, already
// filtered and sorted, with its visible columns only. A cell is a QString
// (text), a number (double, int, qlonglong, ...) or an invalid QVariant (empty
// cell); any other value is written as its text. Empty text and numbers that
// are not finite are written as empty cells.
struct DisaAktarimTablosu {
    enum class HucreTuru { Bos, Metin, Sayi };

    QStringList basliklar;        // column captions, left to right
    QList<QVariantList> satirlar; // one list per row, one cell per column
    QVariantList altBilgi;        // footer row ("12 Adet", sums); empty: no footer
    // The grid's text of each number cell ("40.00", "12,50"), row by row like
    // satirlar; empty (as a whole or for a cell): the value's own text.
    QList<QStringList> gorunenSayilar;

    static HucreTuru turu(const QVariant& hucre);
    // What the grid shows for the number in this cell, or empty text.
    QString gorunen(qsizetype satir, qsizetype sutun) const;
    // Columns the table spans: the captions or the widest row, whichever is more.
    qsizetype sutunSayisi() const;
};

} // namespace kt
