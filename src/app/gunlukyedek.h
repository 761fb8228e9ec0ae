#pragma once

#include <QDate>
#include <QString>

struct UygulamaBaglami;

// The daily copy of the SQLite file into Yedek/<dd.mm.yyyy>, made at the first
// start of a day. The folder of the day two weeks back is removed when it holds
// a copy; older folders are left to the operator.
class GunlukYedek {
public:
    static constexpr int kSaklamaGunu = 14;

    // Whether this start has to make a copy (SQLite mode, backups on, local file
    // that exists, and the last start was on another day).
    static bool gerekliMi(const UygulamaBaglami& baglam, const QDate& bugun);
    // Makes the copy when it is due; true when a copy was written.
    static bool yap(const UygulamaBaglami& baglam, const QDate& bugun);
    // The settings screen's backup at saving: whatever the last start was,
    // today's copy is made anew, and the copies of 14 to 29 days back go. The
    // caller closes the connection around it.
    static bool simdiYap(const UygulamaBaglami& baglam, const QDate& bugun);

private:
    static void eskiyiSil(const UygulamaBaglami& baglam, const QDate& gun);
    static bool kopyala(const UygulamaBaglami& baglam, const QDate& bugun);
};
