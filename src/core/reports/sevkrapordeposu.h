#pragma once

#include "core/db/deyim.h"
#include "sevkraporsatiri.h"

#include <QDate>
#include <QList>
#include <optional>

class Veritabani;

// The statements of the shipment reports, in both dialects, values bound.
// Every call throws VeritabaniHatasi when the database refuses.
class SevkRaporDeposu {
public:
    // The longest list "TÜM LİSTE" brings at once.
    static constexpr int ListeSiniri = 1000;

    explicit SevkRaporDeposu(const Veritabani& vt) : vt_(vt) {}

    QList<SevkRaporSatiri> gunun(const QDate& gun) const;
    // Both days included; a start after the end lists nothing.
    QList<SevkRaporSatiri> aralik(const QDate& bas, const QDate& son) const;
    // The newest ListeSiniri shipments, newest first.
    QList<SevkRaporSatiri> sonlar() const;
    // The shipment with that number; nothing when there is none.
    std::optional<SevkRaporSatiri> sevk(const QString& sevkNo) const;
    // The next ListeSiniri shipments older than the one with that Id, newest first.
    QList<SevkRaporSatiri> dahaEskiler(qint64 enEskiId) const;
    // Header and rolls of the shipment in one transaction; the ledger and the
    // stock stay as they are. Returns how many header rows went.
    int sevkSil(const QString& sevkNo) const;

    // Every customer in table order.
    QList<SevkMusterisi> musteriler() const;
    // The shipment's rolls ordered by pattern and variant; exNokta writes the
    // text forms with a decimal comma.
    QList<SevkDetaySatiri> detaylar(const QString& sevkNo, bool exNokta) const;
    // Removes the roll from that shipment only; returns how many rows went.
    int topSil(const QString& sevkNo, const QString& barkod) const;

private:
    QList<SevkRaporSatiri> liste(const Deyim& son, const QVariantList& degerler, bool ilkBin) const;

    const Veritabani& vt_;
};
