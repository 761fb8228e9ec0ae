#pragma once

// What the benchmarks share: a Stok table of plant size, the program's
// indexes taken away for the figure without them, and the median.

#include "core/station/yazdirislemi.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class Veritabani;

// Rolls 1..satir in 500 lots ("1000".."1499" in Data1) with the 12-character
// bound-mode barcode, inserted in one transaction.
void StokDoldur(Veritabani& vt, qint64 satir);
// The barcode StokDoldur gives roll i.
QString DoldurulanBarkod(qint64 i);
// Drops the indexes the program creates; rows and tables stay.
void IndeksleriKaldir(Veritabani& vt);
// Opens a copy of kaynak as hedef; without indexes when indeksli is false.
// Exits with a message when it cannot.
void KopyaAc(Veritabani& vt, const QString& kaynak, const QString& hedef, bool indeksli);
double Ortanca(std::vector<double> sureler);
// The times in ms of tekrar "Yazdır" actions of islem (lot "1234", 25.55 m);
// exits with a message when one is not recorded.
std::vector<double> YazdirSureleri(YazdirIslemi& islem, int tekrar);
// A clock for the print action on which each action comes after the cool-down
// and a second after the last, so every one records under a barcode of its own.
YazdirIslemi::Saat AdimliSaat();
