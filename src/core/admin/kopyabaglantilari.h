#pragma once

#include "core/db/veritabani.h"

#include <QString>

class YonetimOrtami;
struct UygulamaBaglami;

// The two ends of "Sqllite ==> Ms Sql ": this station's own SQLite file and the
// server of the data link file. The end the program runs on is used as it is;
// the other is opened here and closed with this object.
class KopyaBaglantilari {
public:
    KopyaBaglantilari(const UygulamaBaglami& baglam, YonetimOrtami& ortam)
        : baglam_(baglam), ortam_(ortam) {}

    // False with the operator's message when an end cannot be opened.
    bool ac(QString* mesaj);
    // Valid after ac has returned true.
    const Veritabani& yerel() const { return *yerel_; }
    const Veritabani& sunucu() const { return *sunucu_; }

private:
    const UygulamaBaglami& baglam_;
    YonetimOrtami& ortam_;
    Veritabani yerelBaglanti_;
    Veritabani sunucuBaglanti_;
    const Veritabani* yerel_ = nullptr;
    const Veritabani* sunucu_ = nullptr;
};
