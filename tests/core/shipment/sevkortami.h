#pragma once

#include "core/db/veritabani.h"

#include <QString>

// Fills a shipment test database: stock rolls and customers, written the way
// the station and the customer screen write them.
inline void StokaEkle(const Veritabani& vt, const QString& barkod, const QString& metraj,
                      const QString& musteri = QStringLiteral("Akın Tekstil"),
                      const QString& kg = QStringLiteral("7.3"),
                      const QString& desen = QStringLiteral("D-1"),
                      const QString& varyant = QStringLiteral("V-1")) {
    vt.calistir(QStringLiteral("Insert into Stok(Metraj,TopNo,Musteri,Barkod,Data1,Data2,Kg,A1) "
                               "Values(?,1,?,?,?,?,?,'0')"),
                {metraj, musteri, barkod, desen, varyant, kg});
}

inline void MusteriEkle(const Veritabani& vt, const QString& ad, const QVariant& birimFiyat) {
    vt.calistir(QStringLiteral("Insert into Musteri(Ad,Adres,Vd,BirimFiyat,Active) "
                               "Values(?,'Adres 1','a@b.c',?,1)"),
                {ad, birimFiyat});
}

inline int SatirSayisi(const Veritabani& vt, const QString& tablo) {
    QSqlQuery q = vt.calistir(QStringLiteral("select count(*) from ") + tablo);
    return q.next() ? q.value(0).toInt() : -1;
}
