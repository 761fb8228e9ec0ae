#pragma once

#include <QString>

// One ledger entry as the ledger grid shows it.
struct CariSatiri {
    qint64 id = 0;
    QString sevkNo;
    QString firmaAd;
    QString kupon;
    QString birimFiyat;
    QString topSayi;
    QString aciklama;
    double tutar = 0;
    QString tutarMetni; // two decimals, as the database formats it
    double aTutar = 0;
    QString aTutarMetni;
    QString tarihSaat;
    QString gc;
    QString kullanici;
};

// The sums of debits and credits over the entries shown.
struct CariToplam {
    double borc = 0;
    double odenen = 0;
};

// A cash movement entered on the ledger screen.
struct Odeme {
    enum class Tur { ParaAl, ParaVer };
    QString firmaAd;
    Tur tur = Tur::ParaAl;
    QString tutar; // checked by OdemeTutari: digits with "." as the decimal mark
    QString aciklama;
    QString kullanici;
};
