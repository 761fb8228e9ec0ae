#pragma once

#include "uretimraporu.h"
#include "vardiyalar.h"

#include <QDate>
#include <QList>
#include <optional>

class Veritabani;

// The production report's statements: the log's figures of a period grouped
// by calendar day, shift bucket and key, and the same of Stok for the days
// before the log. Each returns rows already summed by the database.
class UretimRaporDeposu {
public:
    // A group as the database sums it: a calendar day and a bucket of
    // Vardiyalar::kovadan.
    struct Parca {
        QDate tarih;
        int kova = 0;
        QString anahtar;
        qint64 topSayisi = 0;
        double metraj = 0;
        double kg = 0;
        QString ilkSaat;
        QString sonSaat;
    };

    explicit UretimRaporDeposu(const Veritabani& vt) : vt_(vt) {}

    // The first day of the log; nothing while it is empty.
    std::optional<QDate> ilkGun() const;
    // Rolls or shipments dated before that day: the log began on a file in use.
    bool oncesiVar(const QDate& gun) const;
    // Logged rolls of calendar days ilk..son, deleted ones left out.
    QList<Parca> gunluktenParcalar(UretimGruplama g, const Vardiyalar& v, const QDate& ilk,
                                   const QDate& son) const;
    // Rolls still in Stok of calendar days ilk..son before the day oncesi.
    QList<Parca> stoktanParcalar(UretimGruplama g, const Vardiyalar& v, const QDate& ilk,
                                 const QDate& son, const QDate& oncesi) const;

    // The two statements, for the plans test and the benchmark.
    static QString gunlukSorgusu(UretimGruplama g, const Vardiyalar& v);
    static QString stokSorgusu(UretimGruplama g, const Vardiyalar& v);

private:
    QList<Parca> oku(const QString& sql, const QVariantList& degerler, bool anahtarli) const;

    const Veritabani& vt_;
};
