#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <vector>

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

// The summaries of a model's rows. The raw values of the summed columns are
// read once, when it is made; the summaries of the whole list and of each
// group are then sums over those values. Sums are taken from the raw values,
// never from the shown texts.
class IzgaraOzeti {
public:
    IzgaraOzeti(const QAbstractItemModel& model, const QList<OzetTanimi>& tanimlar);

    // The summaries of the given rows, by column.
    QMap<int, QString> hesapla(const std::vector<int>& satirlar) const;

private:
    QList<OzetTanimi> tanimlar_;
    QHash<int, std::vector<double>> degerler_; // raw values by column, by row
};

} // namespace kt
