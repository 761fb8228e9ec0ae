#pragma once

#include "core/devices/etiketsablonu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Ayarlar;
struct DesenKaydi;

// The fields of a filled label that would come out cut or overlapped, as the
// preview draws them; nothing without the program's GUI application (the
// fonts need it).
QStringList EtiketTasmalari(const QByteArray& veri, EtiketDili dil);

// What a customer's or a pattern's own values do to the station's label: its
// template filled as for a roll, the other fields holding sample values. Only
// what these values spoil is listed; a template that is spoiled with the
// samples alone is the label settings window's to tell. Nothing when the
// station has no template.
class EtiketTasmasi {
public:
    static QStringList musteri(const Ayarlar& ayarlar, const QString& ad);
    // Its code, name and variant, as the station puts them into the label
    // under its customer.
    static QStringList desen(const Ayarlar& ayarlar, const DesenKaydi& desen);

    // A yellow notice naming what was saved (ne) and the fields it spoils;
    // nothing when none.
    static void Bildir(const QString& ne, const QStringList& tasmalar);
};
