#pragma once

#include "topalani.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

class StokSatiri;
struct AktarimSatiri;

// The roll columns of a stock grid: which roll field each column shows, under
// which caption, and the field's shown and raw value. The stock list and both
// transfer grids differ only in order, captions and columns of their own (a
// running number, a check box), which have no field.
class TopSutunlari {
public:
    struct Sutun {
        QString baslik;
        std::optional<TopAlani> alan; // none: a column of the grid's own
    };

    explicit TopSutunlari(QList<Sutun> sutunlar) : sutunlar_(std::move(sutunlar)) {}
    // The stock list: the roll's Id first, the date and time last.
    static TopSutunlari stokListesi(const std::array<QString, 6>& dataBasliklari);
    // The transfer grids: a running number, the check box when there is one,
    // then the roll's fields in the order of the transfer file's screens.
    static TopSutunlari aktarim(const std::array<QString, 6>& dataBasliklari, bool secimSutunu);

    // A stored date (yyyy-mm-dd) as shown (dd.mm.yyyy); anything else as it is.
    static QString tarihMetni(QByteArrayView saklanan);

    QStringList basliklar() const;
    std::optional<TopAlani> alan(int sutun) const {
        return sutun >= 0 && sutun < sutunlar_.size() ? sutunlar_[sutun].alan : std::nullopt;
    }

    // A stored roll: dates shown dd.mm.yyyy; the raw value of the numbers is
    // the number, of the date the stored yyyy-mm-dd, of a numeric roll number
    // that number.
    QVariant deger(const StokSatiri& r, int sutun) const;
    QVariant hamDeger(const StokSatiri& r, int sutun) const;
    // A roll of a transfer file: every value the text the file holds.
    QVariant deger(const AktarimSatiri& r, int sutun) const;
    QVariant hamDeger(const AktarimSatiri& r, int sutun) const { return deger(r, sutun); }

private:
    QList<Sutun> sutunlar_;
};
