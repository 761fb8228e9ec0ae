#pragma once

#include <QString>

// One field of a data packet's field list.
struct PaketAlani {
    QString ad;       // attrname
    QString tur;      // fieldtype: "string", "i4", ...
    int genislik = 0; // WIDTH; 0 when the type has none
    QString altTur;   // SUBTYPE, e.g. "Autoinc"

    bool operator==(const PaketAlani&) const = default;
};
