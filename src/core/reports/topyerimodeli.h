#pragma once

#include "core/grid/kayittablomodeli.h"
#include "topsorgusu.h"

// The table of "Top Sorgula": one row for each place the barcode was found.
class TopYeriModeli : public KayitTabloModeli<TopYeri> {
public:
    enum Sutun { Yer, Barkod, MakNo, TopNo, Metraj, Tarih, Saat, SevkNo, Musteri, Kupon, Dosya };

    explicit TopYeriModeli(QObject* ust = nullptr);

    static QString YerAdi(TopYeri::Tur tur);

protected:
    QVariant deger(const TopYeri& y, int sutun) const override;
};
