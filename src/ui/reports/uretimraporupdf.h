#pragma once

#include "core/export/disaaktarimtablosu.h"

#include <QString>

class UretimGrafigi;

// The production report as an A4 PDF: the title, the period and its note, the
// chart as shown, then the grid's rows (as exported) over as many pages as
// they need.
class UretimRaporuPdf {
public:
    struct Bilgi {
        QString baslik; // "ÜRETİM RAPORU"
        QString donem;  // the period and the note on its figures
    };

    // False with the reason in hata when the file cannot be written.
    static bool yaz(const QString& dosya, const Bilgi& bilgi, UretimGrafigi& grafik,
                    const kt::DisaAktarimTablosu& tablo, QString* hata);
};
