#pragma once

#include <QList>
#include <QString>
#include <array>

// One roll in stock as the stock list shows it.
struct StokSatiri {
    qint64 id = 0;
    QString barkod;
    QString topNo;
    QString metrajMetni; // two decimals, as the database formats it
    double metraj = 0;
    QString kgMetni;
    double kg = 0;
    QString musteri;
    QString islem;
    QString tarih; // yyyy-mm-dd
    std::array<QString, 6> data;
    QString saat;
    QString makNo;
};

// Roll count and metres of the whole stock.
struct StokToplami {
    qint64 sayi = 0;
    double metraj = 0;
};

// Every roll in stock with the totals of the same read.
struct StokListesi {
    QList<StokSatiri> satirlar;
    StokToplami toplam;
};
