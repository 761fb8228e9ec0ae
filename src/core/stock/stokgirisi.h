#pragma once

#include "aktarimsatiri.h"

#include <QList>

class Veritabani;

// Takes the rolls of a transfer file into stock, all in one transaction.
class StokGirisi {
public:
    enum class Sonuc {
        Atlandi, // no barcode or no roll number: neither stored nor tinted
        Mevcut,  // barcode already in stock before the intake
        Eklendi,
    };

    explicit StokGirisi(Veritabani& vt) : vt_(vt) {}

    // One result per row. A row that cannot be stored (date, meterage or
    // machine number unreadable) throws VeriPaketiHatasi naming the row, and
    // nothing of the file is stored; database errors throw VeritabaniHatasi.
    QList<Sonuc> al(const QList<AktarimSatiri>& satirlar);

    // dd.mm.yy or dd.mm.yyyy; an invalid date when it is neither.
    static QDate tarihOku(const QString& metin);

private:
    Veritabani& vt_;
};
