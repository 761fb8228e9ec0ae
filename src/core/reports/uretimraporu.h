#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// How the production report splits its figures.
enum class UretimGruplama { Makina, Gun, Vardiya, Musteri, Parti };

// One row of the production report: a day (the day a shift started) and, but
// for the day grouping, a machine, shift, customer or lot.
struct UretimSatiri {
    QDate gun;
    QString anahtar; // machine number, shift name, customer or lot; empty by day
    int sira = 0;    // order of the keys: machine number, shift in the settings order
    qint64 topSayisi = 0;
    double metraj = 0;
    double kg = 0;
    QDateTime ilk; // first and last roll
    QDateTime son;

    double ortalama() const { return topSayisi > 0 ? metraj / double(topSayisi) : 0; }
    // Adds another row's figures (the key stays).
    void ekle(const UretimSatiri& diger);
};

// The production of a period, row by row, and from which day it is whole.
struct UretimRaporu {
    UretimGruplama gruplama = UretimGruplama::Makina;
    QDate bas;
    QDate bit;
    QList<UretimSatiri> satirlar; // by day, then key
    // The first day of the production log: from it (or from the day after,
    // when rolls were recorded before it) every roll counts. Nothing: no log yet.
    std::optional<QDate> tamGun;
    // Rolls of days before tamGun are counted from Stok: shipped ones are not.
    bool stoktanSayildi = false;

    // The series of the chart: the keys in order (one empty key by day).
    QList<UretimSatiri> seriler() const;
    // Every day of the period, the chart's categories.
    QList<QDate> gunler() const;
    UretimSatiri toplam() const;
    // What the report says of its figures: from which day they are whole.
    QString tamlikNotu() const;
};
