#pragma once

#include <QString>

class Veritabani;
class YonetimOrtami;
struct UygulamaBaglami;

// The two ends of "Sqllite ==> Ms Sql ": this station's own SQLite file and the
// server of the data link file. Both are opened anew on the connections given,
// beside the program's own, so that the copy can run on a thread of its own.
class KopyaBaglantilari {
public:
    KopyaBaglantilari(const UygulamaBaglami& baglam, YonetimOrtami& ortam)
        : baglam_(baglam), ortam_(ortam) {}

    // False with the operator's message when an end cannot be opened.
    bool ac(Veritabani& yerel, Veritabani& sunucu, QString* mesaj) const;

private:
    const UygulamaBaglami& baglam_;
    YonetimOrtami& ortam_;
};
