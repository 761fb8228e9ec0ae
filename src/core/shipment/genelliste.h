#pragma once

#include "core/export/veripaketi.h"
#include "sevklistesi.h"

#include <QList>
#include <QString>

// A record of the general list (TempDataSet).
struct GenelListeSatiri {
    int id = 0;
    int siraNo = 0;
    QString metraj; // as shown, "," for "." with [Ayar] Ex_Nokta
    QString kg;
    int kupon = 0;
    QString barkod;
    QString desen;
    QString varyant;
};

// The general list of the shipment screen: the included rolls written to the
// scratch file "Data/Data.xml" and read back from it, ordered by Desen.
namespace GenelListe {

QString dosyaYolu(const QString& programKlasoru);
VeriPaketi paket(const SevkListesi& liste, bool exNokta);
// The records of a packet, stably ordered by Desen.
QList<GenelListeSatiri> satirlar(const VeriPaketi& paket);
// Replaces the scratch file with the list and reads it back. Throws VeriPaketiHatasi.
QList<GenelListeSatiri> yenile(const SevkListesi& liste, bool exNokta,
                               const QString& programKlasoru);

} // namespace GenelListe
