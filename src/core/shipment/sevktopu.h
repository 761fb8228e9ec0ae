#pragma once

#include <QString>

// One scanned roll as its entry-list row holds it: the texts as shown, so the
// totals, the prepared list and the save store exactly what the operator saw.
struct SevkTopu {
    int nm = 0;        // running number since the screen opened
    bool dahil = true; // "x": included ("Y") or excluded ("N")
    QString mt;        // "##0.#0" metre text
    QString kg;        // two-decimal weight text
    int kupon = 0;
    QString barkod;
    QString desen;
    QString varyant;
};

// A row of the prepared list: an included roll with its new sequence number.
struct HazirTop {
    int sira = 0;
    SevkTopu top;
};
