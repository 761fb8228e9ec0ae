#pragma once

#include "topalani.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

// One roll in stock as the stock lists show it. Its texts are kept in one
// UTF-8 block with their ends, not as a string each: the list holds every
// roll in stock, and a string per cell made reading it the slow part. A text
// becomes a QString only when it is asked for.
class StokSatiri {
public:
    // The texts: every field from Barkod on, Metraj and Kg as the database
    // formats them (two decimals), Tarih as stored (yyyy-mm-dd).
    static constexpr int MetinSayisi = int(TopAlani::MakNo) - int(TopAlani::Barkod) + 1;
    using Metinler = std::array<QByteArrayView, MetinSayisi>;

    qint64 id = 0;
    double metraj = 0;
    double kg = 0;

    QString metin(TopAlani alan) const { return QString::fromUtf8(utf8(alan)); }
    QByteArrayView utf8(TopAlani alan) const;
    QString barkod() const { return metin(TopAlani::Barkod); }
    QString musteri() const { return metin(TopAlani::Musteri); }
    void setMetinler(const Metinler& metinler);
    // Replaces one text; the rows a store reads get all of theirs at once.
    void setMetin(TopAlani alan, const QString& metin);

private:
    static int sira(TopAlani alan) { return int(alan) - int(TopAlani::Barkod); }

    QByteArray blok_;
    std::array<quint32, MetinSayisi> sonlar_{};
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
