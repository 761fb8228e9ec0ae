#pragma once

#include "stoksatiri.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

class Veritabani;
struct AktarimSatiri;

// The statements of the stock transfer screens, in both dialects.
class StokAktarimDeposu {
public:
    explicit StokAktarimDeposu(Veritabani& vt) : vt_(vt) {}

    // Every roll in stock, in the order it was registered.
    QList<StokSatiri> liste() const;
    QStringList musteriler() const;
    std::optional<StokSatiri> satir(qint64 id) const;
    // Removes exactly that row; throws VeritabaniHatasi when it is gone.
    void sil(qint64 id);
    // The trimmed barcodes of the whole stock.
    QSet<QString> barkodlar() const;
    // Adds a roll taken in from a transfer file: weight 0, Kim "FASONCU".
    void ekle(const AktarimSatiri& r, const QDate& tarih);
    void sikistir();

private:
    Veritabani& vt_;
};
