#pragma once

#include <QDate>
#include <QString>

class Veritabani;
struct UygulamaBaglami;

// The daily copy of the SQLite file into Yedek/<dd.mm.yyyy>, made at the first
// start of a day once the database is open (CevrimiciYedek). Only after the
// copy is in place does the folder of the day two weeks back go, when it holds
// a copy; older folders are left to the operator.
class GunlukYedek {
public:
    static constexpr int kSaklamaGunu = 14;

    // Whether this start has to make a copy (SQLite mode, backups on, local file
    // that exists, the last start was on another day, and today has no copy
    // yet: a start that could not write the day must not replace it).
    static bool gerekliMi(const UygulamaBaglami& baglam, const QDate& bugun);
    // Makes today's copy of the open database. A failure is logged and told
    // to the operator (kt::HataBildir); false with the reason then.
    static bool yap(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                    QString* hata = nullptr);
    // The settings screen's backup at saving: whatever the last start was,
    // today's copy is made anew, and the copies of 14 to 29 days back go.
    static bool simdiYap(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                         QString* hata = nullptr);

private:
    static QString kopyaDosyasi(const UygulamaBaglami& baglam, const QDate& gun);
    static void eskiyiSil(const UygulamaBaglami& baglam, const QDate& gun);
    static bool kopyala(const UygulamaBaglami& baglam, const Veritabani& vt, const QDate& bugun,
                        QString* hata);
};
