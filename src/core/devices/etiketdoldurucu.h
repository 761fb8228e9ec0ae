#pragma once

#include "etiketsablonu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

struct Ayarlar;

// Everything one label is filled from: the roll, the station's entry state and
// the label settings. Plain values, so filling needs nothing else.
struct EtiketGirdisi {
    // The roll being printed.
    QString metre;  // metre text, e.g. "12.30"
    QString barkod; // roll barcode
    qint64 topNo = 0;
    QDateTime zaman; // printed by {T1}

    // The station's boxes as typed or chosen.
    QString musteri;
    QString desenKod;
    std::array<QString, 6> alanlar; // label fields 1..6
    QString kg;                     // weight display text
    bool kgYaz = false;             // weight switch

    // Label settings.
    std::array<QString, 9> dizler; // slot captions, [Etiket] Diz_1..9
    std::array<QString, 6> adlar;  // names of the label fields, [Panel] Sol_1..6
    QString baslik;                // fixed heading
    bool sabitBaslik = false;      // SabitEBaslik
    int ciktiSayisi = 1;           // BCiktiSayi
    EtiketDili dil = EtiketDili::ZPL;

    // Copies the label settings (captions, field names, heading, copies, language).
    void ayarlariAl(const Ayarlar& ayarlar);
};

struct EtiketSonucu {
    QStringList satirlar; // the filled label; Windows-1254 is the printer's encoding
    bool baslikVar = false;
};

// Captions that name the customer and pattern code sources: the filler's own
// words and the ones the label settings screen stores.
inline const QString MusteriBasligi = QStringLiteral("Müşteri ");
inline const QString DesenKodBasligi = QStringLiteral("Müşteri Desen Kod");
inline const QString TopNoBasligi = QStringLiteral("Top No");

// The value of slot n (1..9) for this roll: found by its caption, cut to 50.
QString EtiketSlotDegeri(const EtiketGirdisi& girdi, int slot);

// Makes an operator-typed value plain printable text in the given printer
// language: control characters become spaces; ZPL (and PPL) command prefixes
// "^" and "~" become the look-alikes "ˆ" and "˜"; EPL (and PPL) quoted-field
// escapes "\" and '"' are written "\\" and "\"".
QString EtiketDegeriniKoru(const QString& deger, EtiketDili dil);

// Fills the template lines for one roll. Placeholders are replaced in a fixed
// order, each at its first occurrence in the template's own text; spliced
// values are never searched again and never act as line markers.
EtiketSonucu EtiketDeiskenMi(const QStringList& sablon, const EtiketGirdisi& girdi);
