#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class StandartCekiListesi;

// One roll as the standard packing list prints it; a roll whose metre text
// is blank keeps its number and prints blank fields.
struct CekiTopu {
    QString metre;
    QString kupon;
    QString desen;
    QString varyant;
    QString kg;
};

// The packing list's header as a screen hands it over: totals as the screen
// shows them, the weight as a number.
struct CekiBasligi {
    QString sevkNo;
    QString musteri;
    QString adres;
    QString metre;
    double kg = 0;
    QString kupon;
    QString topSayisi;
    QString gonderen;
    QDateTime zaman;
};

// Lays the rolls out for StandartCekiListesi: each page shows 88 rolls, 1-44 in the left
// half and 45-88 in the right, and every page is full, so the numbers run on
// to the end of the page with blank fields.
namespace StandartCeki {

inline constexpr int EnCokTop = 440;
inline constexpr int SayfaTopu = 88;
inline constexpr int EnCokMetin = 180;

// Lines to print for n rolls: 44 a page, one page per 88 rolls started.
int satirSayisi(int topSayisi);
// Fills the detail lists and the line count; the header texts stay the
// caller's. False (and nothing changed) for more than EnCokTop rolls.
bool doldur(const QList<CekiTopu>& toplar, StandartCekiListesi& rapor);
// The header texts: units added, time and date in the program's formats. A
// shipment saved without weights (total 0) prints no weight rather than "0.00 Kg.".
void basligiDoldur(const CekiBasligi& baslik, StandartCekiListesi& rapor);

} // namespace StandartCeki
