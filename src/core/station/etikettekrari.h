#pragma once

#include "core/devices/etiketdoldurucu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

struct Ayarlar;
struct StokKaydi;
struct UygulamaBaglami;
class EtiketYazici;

// The label input of a roll: its recorded values, the label settings and the
// time it was recorded. The station's print and every reprint fill from it.
EtiketGirdisi TopEtiketGirdisi(const Ayarlar& ayarlar, EtiketDili dil, const StokKaydi& kayit,
                               const QDateTime& zaman, bool kgYaz);

// The template of the chosen label language read without a word: baslik and
// metin say why it is missing or unreadable (the lines are then empty).
struct IstasyonSablonuOkumasi {
    QStringList satirlar;
    std::optional<EtiketDili> dil;
    QString baslik;
    QString metin;
    int sure = 0; // of the notice, tenths of a second
};
IstasyonSablonuOkumasi IstasyonSablonuOku(const Ayarlar& ayarlar);

// The template lines of the chosen label language, as the station reads them
// when it opens; empty, with the short notice, when there is none.
QStringList IstasyonSablonu(const Ayarlar& ayarlar);

struct EtiketTekrarSonucu {
    bool yazdirildi = false;
    QString barkod;
    // Why nothing was printed, for a notice.
    QString baslik;
    QString metin;
};

// "Etiketi Tekrar Yazdır": a stored roll's label once more, from its row in
// Stok, with the station's template and printer and the same refusals. No
// number is taken and nothing is written to the database; the reprint goes
// into the program's log with the user and the barcode.
class EtiketTekrari {
public:
    EtiketTekrari(const UygulamaBaglami& baglam, EtiketYazici& yazici, QStringList sablon);

    EtiketTekrarSonucu yazdir(qint64 stokId) const;

    // The outcome as a slide-up notice: green with the barcode, or red with
    // the reason (a database failure was told already by the failure path).
    static void Bildir(const EtiketTekrarSonucu& sonuc);

private:
    const UygulamaBaglami& baglam_;
    EtiketYazici& yazici_;
    QStringList sablon_;
};
