#pragma once

#include "sevklistesi.h"

#include <QColor>
#include <QString>
#include <array>

class SevkDeposu;

// What came of one scan, with the notice and the sound the operator gets.
struct EklemeSonucu {
    enum class Durum {
        Eklendi,
        MusteriSecilmedi,
        UzunlukHatali, // ignored without a word
        Bulunamadi,
        MusteriHatali,
        Okunmus, // already in the list, included or excluded
    };
    Durum durum = Durum::Eklendi;
    QString baslik;
    QString metin;
    QColor renk;
    int ses = 0; // [Ses] S1..S4, 0 for none
    // The barcode reached the look-up, so it is the last read one.
    bool sonOkunan = false;
    SevkListesi::Yer yer;
};

// Adds a scanned roll to the list after every check: customer chosen, length,
// in stock, the customer check, not yet in the list.
class TopEkleyici {
public:
    static inline const QColor Kirmizi = QColor(255, 0, 0);
    static inline const QColor Sari = QColor(255, 255, 0);

    TopEkleyici(const SevkDeposu& depo, std::array<int, 4> kopun, bool barkodTekil)
        : depo_(depo), kopun_(kopun), tekil_(barkodTekil) {}

    // Throws VeritabaniHatasi; the roll is then not added.
    EklemeSonucu ekle(const QString& musteri, bool musteriKontrol, const QString& alan,
                      SevkListesi& liste) const;

private:
    const SevkDeposu& depo_;
    std::array<int, 4> kopun_;
    bool tekil_;
};
