#pragma once

#include "sevktopu.h"

#include <QList>
#include <QString>
#include <array>

// The ten entry lists of one shipment being built. Rolls are never removed:
// an excluded roll keeps its row, its number and its place in the duplicate
// check.
class SevkListesi {
public:
    static constexpr int ListeSayisi = 10;
    static constexpr int ListeBoyu = 44;
    static constexpr int SayfaBoyu = 2 * ListeBoyu;

    struct Yer {
        int liste = 1; // 1..10
        int satir = 1; // 1.., past 44 only in list 10
        bool operator==(const Yer&) const = default;
    };

    struct Toplamlar {
        int topSayisi = 0;
        int kupon = 0;
        double metraj = 0;
        double kg = 0;
        // As the screen shows, the packing lists print and the save stores
        // them: metre and weight with two decimals.
        QString topSayisiMetni() const { return QString::number(topSayisi); }
        QString kuponMetni() const { return QString::number(kupon); }
        QString metrajMetni() const { return QString::number(metraj, 'f', 2); }
        QString kgMetni() const { return QString::number(kg, 'f', 2); }
    };

    // Where roll n (1..) goes, and the page (1..5) that shows it.
    static Yer yer(int n);
    static int sayfa(int n);

    int sonNo() const { return int(toplar_.size()); }
    // Appends the roll as number sonNo()+1, included; returns where it went.
    Yer ekle(SevkTopu top);
    // Whether the barcode is in any list, included or excluded.
    bool varMi(const QString& barkod) const;
    // Rolls of list k (1..10) in row order; an empty list before its first roll.
    QList<SevkTopu> liste(int k) const;
    bool listeGorunur(int k) const;
    const SevkTopu& top(int n) const { return toplar_[n - 1]; }
    // Every roll in number order, which is also list order.
    const QList<SevkTopu>& tumu() const { return toplar_; }

    void setDahil(int n, bool dahil);
    // Marks every roll that carries one of the barcodes as excluded.
    void disla(const QStringList& barkodlar);

    Toplamlar toplamlar() const;
    // The included rolls in list order, numbered anew from 1.
    QList<HazirTop> SevkeHazirla() const;

private:
    QList<SevkTopu> toplar_; // in number order, which is also list order
};
