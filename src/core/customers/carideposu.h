#pragma once

#include "caribakiyesi.h"
#include "carisatiri.h"

#include <QList>
#include <QStringList>
#include <optional>

class Veritabani;

// The statements of the customer ledger, in both dialects. A blank customer
// name means every customer.
class CariDeposu {
public:
    explicit CariDeposu(Veritabani& vt) : vt_(vt) {}

    // The names of the selector: active customers in table order.
    QStringList musteriAdlari() const;
    // Nothing when there are no entries to sum.
    std::optional<CariToplam> toplam(const QString& firmaAd) const;
    // The entries in table order.
    QList<CariSatiri> liste(const QString& firmaAd, CariBakiyesi::Yukleme yukleme) const;
    // The payment and its ledger row are one statement.
    void odemeKaydet(const Odeme& odeme);
    // Deletes that entry only; false when it was not there.
    bool sil(qint64 id);

private:
    Veritabani& vt_;
};
