#pragma once

#include "disaaktarici.h"

namespace kt {

// Writes a table as an Excel 2007+ workbook (.xlsx, through libxlsxwriter): a
// bold caption row, text cells as text and number cells as numbers shown as
// the grid shows them, the footer after the rows. Rows past a sheet's limit
// go on to further sheets, each starting with the captions.
class XlsxYazici : public DisaAktarici {
public:
    static constexpr qsizetype SayfaSatirSiniri = 1048576;
    static constexpr qsizetype SutunSiniri = 16384;

    bool yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) override;
};

} // namespace kt
