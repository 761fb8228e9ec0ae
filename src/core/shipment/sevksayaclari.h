#pragma once

#include <QDate>
#include <QString>

struct UygulamaBaglami;

// The shipment counters: the current number in the context and [Sayac]
// SevkNo, the daily count in [Sevk] SevkSay with its day in [Sevk] Tarih.
namespace SevkSayaclari {

// The daily count at opening: 0 when [Sevk] Tarih is not today.
int gunlukSayi(const UygulamaBaglami& b, const QDate& bugun);
// After a save under sevkNo: the counter becomes sevkNo + 1 and the daily
// count one more, in the context and the settings file (one write of the
// file). False when the file could not be written.
bool kayittanSonra(UygulamaBaglami& b, qint64 sevkNo, int& gunluk);
// The counters could not be written: told through the failure path. The
// numbers themselves come from the database, so the save stands; a file
// unreadable at start was told then.
void yazilamadi(const UygulamaBaglami& b);
// At closing: today's date into [Sevk] Tarih.
bool kapanista(UygulamaBaglami& b, const QDate& bugun);

QString kisaTarih(const QDate& gun);

} // namespace SevkSayaclari
