#pragma once

#include <QString>

// Reversible scrambler for the few settings that must not be stored readable
// at a glance (mail server and credentials) and for the support address file.
// Not encryption: it only keeps the values from being read over a shoulder.
namespace kt {

QString Karistir(const QString& metin);
QString Coz(const QString& metin);

} // namespace kt
