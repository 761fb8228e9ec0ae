#pragma once

#include "core/db/deyim.h"
#include "topbarkodu.h"

#include <QString>
#include <QVariantList>
#include <array>

class Veritabani;

// The next roll number: one more than the highest TopNo in Stok (in bound
// mode among rows whose bound field holds the same trimmed value), 1 when
// there is none.
class TopNumaralayici {
public:
    struct Sorgu {
        Deyim deyim;
        QVariantList degerler;
    };

    // The statement for the mode. kilitli: the query runs inside the record
    // transaction; on SQL Server it then holds the range so a second station
    // waits instead of taking the same number (SQLite locks the whole file,
    // PostgreSQL's write-lock transaction holds the program's advisory lock).
    static Sorgu sorgu(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                       bool kilitli = false);

    explicit TopNumaralayici(const Veritabani& vt) : vt_(vt) {}

    // The roll number as the database returns it (text of column SayT), e.g. "35".
    // Throws VeritabaniHatasi.
    QString siradaki(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                     bool kilitli = false) const;

private:
    const Veritabani& vt_;
};
