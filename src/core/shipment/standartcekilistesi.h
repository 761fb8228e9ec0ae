#pragma once

#include "sayfalirapor.h"

#include <QStringList>
#include <array>

// The standard packing list: every roll in two side-by-side halves, 44 lines a
// page on a 210 x 310 mm sheet. The caller fills the header texts and the
// column lists; detail line i prints entry i of each list.
class StandartCekiListesi : public SayfaliRapor {
public:
    static constexpr int SayfaSatiri = 44;
    static constexpr double SayfaGenisligi = 210;
    static constexpr double SayfaYuksekligi = 310;

    // One half of the detail lines; every list holds at least satirSayisi entries.
    struct Yarim {
        QStringList no, metre, kupon, desen, varyant, kg;
    };

    QString sevkNo;
    QString musteri;
    QString adres;
    QString saat;
    QString tarih;
    QString metre;   // " Mt." included
    QString agirlik; // " Kg." included
    QString gonderen;
    QString kupon;
    QString topSayisi;
    int satirSayisi = SayfaSatiri; // a multiple of 44
    std::array<Yarim, 2> yarilar;

    QPageLayout sayfaDuzeni() const override;
    int sayfaSayisi() const override;

protected:
    void sayfaCiz(MmKalem& kalem, int sayfa) const override;

private:
    void basligiCiz(MmKalem& kalem, int sayfa) const;
    void sutunBasligiCiz(MmKalem& kalem) const;
    void satirCiz(MmKalem& kalem, int satir, double y) const;
};
