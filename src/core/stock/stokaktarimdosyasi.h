#pragma once

#include "aktarimsatiri.h"

#include <QList>

class VeriPaketi;
struct StokSatiri;

// The stock transfer file "Stok.xml": a data packet with the fixed field list
// of the transfer, records ordered by Id. Throws VeriPaketiHatasi.
class StokAktarimDosyasi {
public:
    static VeriPaketi paketle(const QList<AktarimSatiri>& satirlar);
    // The rolls of a packet; refuses a packet without the roll fields and
    // values longer than the transfer's own widths, naming the record.
    static QList<AktarimSatiri> coz(const VeriPaketi& paket);

    // Writes the file and reads it back: only a file that holds exactly these
    // rolls is left behind; otherwise it is removed and an error thrown.
    static void yaz(const QString& yol, const QList<AktarimSatiri>& satirlar);
    // A file that does not exist gives no rolls.
    static QList<AktarimSatiri> oku(const QString& yol);

    // A stock row as the transfer file carries it (date as dd.mm.yyyy).
    static AktarimSatiri stoktan(const StokSatiri& satir);
};
