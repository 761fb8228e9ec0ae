#pragma once

#include "core/db/veritabani.h"
#include "core/stock/aktarimsatiri.h"
#include "testortam.h"

#include <QVariantMap>
#include <memory>

// One installation for transfer tests: a program folder with a fresh database
// (on a server the run's database, emptied: one installation at a time).
// Check IsSkipped() after constructing it.
class StokAktarimOrtami {
public:
    explicit StokAktarimOrtami(Veritabani::Lehce lehce = Veritabani::Lehce::SQLite);

    // Adds a roll as the machine station stores it; returns its Id.
    qint64 topEkle(const QString& barkod, int topNo, const QString& tarih = "2024-03-05",
                   const QString& musteri = "Akın Tekstil", const QString& data1 = "D1");
    qint64 sayi() const;
    // Every Stok row, column name -> value, in Id order.
    QList<QVariantMap> satirlar() const;
    QString stokXml() const { return klasor.dosya("Data/Stok.xml"); }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

// A roll of a transfer file with every field filled.
AktarimSatiri OrnekAktarim(const QString& barkod, const QString& topNo = "7");
