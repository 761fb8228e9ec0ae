#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class DesenliCekiListesi;

// One roll as the pattern-grouped packing list sees it.
struct DesenTopu {
    QString metre; // as shown; "," or "." as decimal point
    int kupon = 0;
    QString desen;
    QString varyant;
    QString barkod;
};

// The grouping behind the pattern-grouped packing list: patterns take the five
// blocks in the order of their first roll; later patterns wait outside for a
// later print run of five. Patterns compare exactly.
class DesenGruplari {
public:
    static constexpr int BlokSayisi = 5;
    static constexpr int PanelSayisi = BlokSayisi + 1;

    // Sevkiyat: opened from the shipment screen; Detay: from the shipment
    // detail screen, whose outside items name the barcode first.
    enum class Kaynak { Sevkiyat, Detay };

    // The header texts that come from the opener.
    struct Bilgi {
        QString musteri;
        QString sevkNo;
        QString tarih;
        QString varyantBasligi;
    };

    DesenGruplari(Kaynak kaynak, QList<DesenTopu> toplar);

    // Spreads every roll over the five blocks and the outside list.
    void grupla();
    // Whether patterns are left for a further run.
    bool desenlerKaldi() const { return desenlerKaldi_; }
    // Loads the next (up to) five waiting patterns into the blocks.
    void sonrakiBes();
    // Empties block k (0-based); its status panel keeps its text.
    void temizle(int k);
    // Moves the pattern of outside item i into the first empty block, with all
    // its rolls; false when every block is taken or i is out of range.
    bool aktar(int disOge);

    QString baslik(int k) const { return bloklar_[size_t(k)].desen; }
    int kupon(int k) const { return bloklar_[size_t(k)].kupon; }
    int topSayisi(int k) const { return int(bloklar_[size_t(k)].toplar.size()); }
    // Block k's items: metres + " <==> " + variant.
    QStringList ogeler(int k) const;
    QStringList disOgeleri() const;
    QString panel(int i) const { return paneller_[size_t(i)]; }

    // The status panel's page estimate for a block of adet rolls.
    static QString sayfaTahmini(int adet, int panel);

    // The five blocks laid out as one print run of the packing list; its
    // totals cover these five patterns only.
    void raporuDoldur(const Bilgi& bilgi, DesenliCekiListesi& rapor) const;

private:
    struct Blok {
        bool dolu = false;
        QString desen;
        QList<int> toplar; // indexes into toplar_
        int kupon = 0;
    };

    void bosalt();
    void blogaEkle(int k, int satir);
    int blokBul(const QString& desen) const;
    void panelleriYaz();
    void disPaneliYaz();

    Kaynak kaynak_;
    QList<DesenTopu> toplar_;
    std::array<Blok, BlokSayisi> bloklar_;
    QList<int> disarida_;
    QStringList bekleyen_; // outside patterns in order of their first roll
    bool desenlerKaldi_ = false;
    std::array<QString, PanelSayisi> paneller_;
};
