#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QAbstractItemModel;

namespace kt {

// One footer summary of a list grid: the row count, the sum of the column's
// raw values, or a fixed text, shown through a number pattern (SayiBicimle).
struct OzetTanimi {
    enum class Tur { Sayi, Toplam, Metin };
    int sutun = 0;
    Tur tur = Tur::Metin;
    QString bicim;   // number pattern, or the text itself for Metin
    int kaynak = -1; // the column a Toplam adds up; -1 for its own column
};

// The summaries of the given rows of a model, by column. Sums are taken from
// the raw values, never from the shown texts.
QMap<int, QString> OzetleriHesapla(const QAbstractItemModel& model, const QList<int>& satirlar,
                                   const QList<OzetTanimi>& tanimlar);

} // namespace kt
