#pragma once

#include "musterikaydi.h"

#include <QList>
#include <optional>

class Veritabani;

// The statements of the customer and pattern lists, in both dialects. A
// customer is found by its name; retiring keeps the customer's rolls,
// shipments and ledger rows and deletes its patterns.
class MusteriDeposu {
public:
    enum class Kayit { Eklendi, Degisti };

    explicit MusteriDeposu(Veritabani& vt) : vt_(vt) {}

    QList<MusteriKaydi> aktifMusteriler() const;
    // Retired customers are found too.
    std::optional<MusteriKaydi> musteriBul(const QString& ad) const;
    // Adds the customer or changes the one of that name (checked entries only).
    Kayit musteriKaydet(const MusteriKaydi& girdi);
    // Retires the customer and deletes all its patterns, in one transaction.
    void musteriyiBirak(const MusteriKaydi& musteri);

    QList<DesenKaydi> desenler() const;
    QList<DesenKaydi> desenler(const QString& musteriAd) const;
    // Every pattern row of the customer with that code; the database compares,
    // so a server's collation decides as it does for every other statement.
    QList<DesenKaydi> desenler(const QString& musteriAd, const QString& kod) const;
    std::optional<DesenKaydi> desenBul(const QString& musteriAd, const QString& kod) const;
    Kayit desenKaydet(const DesenKaydi& girdi);
    void desenSil(qint64 id);

private:
    QList<DesenKaydi> desenListesi(const QString& sql, const QVariantList& degerler) const;

    Veritabani& vt_;
};
