#pragma once

#include "aktarimsatiri.h"
#include "toptablomodeli.h"

#include <QColor>

// A grid of transfer rolls: the local stock or the rolls of an opened file,
// each row optionally tinted.
class AktarimTabloModeli : public TopTabloModeli<AktarimSatiri> {
public:
    enum Sutun {
        Num,
        Barkod,
        TopNo,
        Metraj,
        Musteri,
        Data1,
        Data6 = Data1 + 5,
        MakNo,
        Islem,
        Kg,
        Tarih,
        Saat
    };

    explicit AktarimTabloModeli(const std::array<QString, 6>& dataBasliklari,
                                QObject* ust = nullptr);

    // Shows the rolls without tints.
    void yukle(QList<AktarimSatiri> satirlar);
    void setRenk(int satir, const QColor& renk);
    QColor renk(int satir) const { return renkler_.value(satir); }

    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override;

private:
    QList<QColor> renkler_;
};
