#pragma once

#include <QString>
#include <array>

// One roll of the stock transfer file, values as the file holds them.
struct AktarimSatiri {
    QString metraj; // two decimals and a point, e.g. 125.40
    QString kg;
    QString makNo;
    QString barkod;
    QString musteri;
    QString topNo;
    QString islem;
    std::array<QString, 6> data;
    QString tarih; // dd.mm.yyyy
    QString saat;
    QString kim;
    int sira = 0; // position in the file, for messages; not part of the content

    bool operator==(const AktarimSatiri& o) const {
        return metraj == o.metraj && kg == o.kg && makNo == o.makNo && barkod == o.barkod &&
               musteri == o.musteri && topNo == o.topNo && islem == o.islem && data == o.data &&
               tarih == o.tarih && saat == o.saat && kim == o.kim;
    }
};
