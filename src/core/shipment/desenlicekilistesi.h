#pragma once

#include "sayfalirapor.h"

#include <QStringList>
#include <array>

// The pattern-grouped packing list on A4: up to five patterns side by side,
// each block with its own roll numbers, coupon and metre totals, and the
// deliverer's and receiver's signature fields after the last line.
class DesenliCekiListesi : public SayfaliRapor {
public:
    static constexpr int BlokSayisi = 5;

    struct Blok {
        QString desen;
        QString kupon;
        QString metreToplami; // "#0.#0"
        // Detail lines; every list holds at least satirSayisi entries.
        QStringList no, metre, varyant;
    };

    QString musteri;
    QString topSayisi;
    QString metre;
    QString sevkNo;
    QString tarih;
    QString varyantBasligi;
    int satirSayisi = 0;
    std::array<Blok, BlokSayisi> bloklar;

    QPageLayout sayfaDuzeni() const override;
    int sayfaSayisi() const override;

    // Detail lines on the first page and on each further page.
    static int ilkSayfaSatiri();
    static int sayfaSatiri();

protected:
    void sayfaCiz(MmKalem& kalem, int sayfa) const override;

private:
    // The first detail line of the page (0-based) and how many it holds.
    std::pair<int, int> sayfaSatirlari(int sayfa) const;
    void basligiCiz(MmKalem& kalem, int sayfa, double y) const;
    void sutunBasligiCiz(MmKalem& kalem, double y) const;
    void satirCiz(MmKalem& kalem, int satir, double y) const;
    void ozetCiz(MmKalem& kalem, double y) const;
};
