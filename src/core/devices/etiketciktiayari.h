#pragma once

#include <QString>
#include <array>

struct Ayarlar;
class AyarYazici;

// What the label print settings screen edits: the position (0..9, 0 = not on
// the label) of each data source, the names of the six label fields and four
// label switches. Slot captions Diz_1..Diz_9 are derived from the positions.
struct EtiketCiktiAyari {
    // Rows in the order a later row wins a shared position.
    enum Satir { Musteri, DesenKod, TopNo, Alan1, Alan2, Alan3, Alan4, Alan5, Alan6 };
    static constexpr int SatirSayisi = 9;
    static constexpr int EnBuyukKonum = 9;
    static constexpr int AdBoyu = 40;
    static constexpr int BaslikBoyu = 50;

    std::array<int, SatirSayisi> konum{}; // No_Sol_x1..x3, then No_Sol_1..6
    std::array<QString, 6> adlar;         // label field names, [Panel] Sol_1..6
    bool sabitBaslik = false;             // SabitEBaslik
    QString baslik;                       // fixed heading, [Etiket] Baslik
    int ciktiSayisi = 1;                  // BCiktiSayi
    bool dataGuncel = false;              // DataGuncel
    bool kutularaKayit = false;           // KutularaKayit

    static EtiketCiktiAyari oku(const Ayarlar& ayarlar);

    // Positions outside 0..9 become 0, copies go into 1..9, names are cut to 40.
    EtiketCiktiAyari duzeltilmis() const;
    // The caption a row puts on its slot.
    QString satirBasligi(int satir) const;
    // Diz_1..Diz_9: each slot takes the caption of the last row placed on it.
    std::array<QString, 9> dizler() const;

    // Writes the values (validated) through the settings writer. False when
    // the file could not be written.
    bool kaydet(AyarYazici& yazici) const;
};
