#pragma once

#include <QString>

// One saved shipment as the shipment list shows it.
struct SevkRaporSatiri {
    qint64 id = 0;
    QString firma;
    QString sevkNo;
    qint64 topSayi = 0;
    qint64 kupon = 0;
    QString metrajMetni; // as the database formats it
    double metraj = 0;
    QString kgMetni;
    double kg = 0;
    QString tarih; // yyyy-mm-dd
    QString saat;
    QString kim;
};

// One roll of a saved shipment.
struct SevkDetaySatiri {
    qint64 no = 0;       // position in the shipment
    QString metrajMetni; // two decimals; a comma when the export setting asks for one
    QString kgMetni;
    QString kupon;   // as stored
    QString desen;   // Data1
    QString varyant; // Data2
    QString barkod;
    double metraj = 0;
    double kg = 0;
};

// A customer as the detail report needs it.
struct SevkMusterisi {
    QString ad;
    QString adres;
    QString mail;
};
