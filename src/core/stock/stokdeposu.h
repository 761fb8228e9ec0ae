#pragma once

#include "stoksatiri.h"

#include <QList>

class Veritabani;

// The statements of the stock list, in both dialects.
class StokDeposu {
public:
    explicit StokDeposu(Veritabani& vt) : vt_(vt) {}

    // Every roll in stock, newest first, with the totals of the same rows.
    StokListesi liste() const;
    // Deletes the roll of that row; false when no such row was there.
    bool sil(qint64 id);

private:
    Veritabani& vt_;
};
