#pragma once

#include "sevktopu.h"

class SevkDeposu;

#include <QList>
#include <QString>

// The archive copy of a saved shipment: "<program folder>/Sevk/<no>.csv", the
// prepared list with its header. Written for people; nothing reads it back.
// The save writes it under a temporary name inside its transaction and gives
// it its name after the commit, so no archive names a shipment that was never
// stored.
namespace SevkArsivi {

QString yol(const QString& programKlasoru, qint64 sevkNo);
QString geciciYol(const QString& programKlasoru, qint64 sevkNo);
QByteArray csv(const QList<HazirTop>& liste);
// Writes the temporary file; false when it cannot be written.
bool geciciYaz(const QString& programKlasoru, qint64 sevkNo, const QList<HazirTop>& liste);
// The temporary file takes the archive's name, replacing an older one.
bool yerlestir(const QString& programKlasoru, qint64 sevkNo);
void geciciSil(const QString& programKlasoru, qint64 sevkNo);

// What a save that died left of its archive, at start-up and before a save
// takes a number: "<n>.csv.yaziliyor" gets its name when shipment n is stored
// with the rolls it lists (the save died after its commit); otherwise (the
// shipment was never stored, or another took the number since) it is
// removed, with any half-written copy of it. Each is logged. Throws
// VeritabaniHatasi when the shipment cannot be looked up; the file then stays.
void yarimKalaniBitir(const QString& programKlasoru, qint64 sevkNo, const SevkDeposu& depo);
void yarimKalanlariBitir(const QString& programKlasoru, const SevkDeposu& depo);

} // namespace SevkArsivi
