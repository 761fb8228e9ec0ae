#pragma once

#include <QString>

// Reversible scrambler for the few settings that must not be stored readable
// at a glance (mail server and credentials) and for the support address file.
// Not encryption: it only keeps the values from being read over a shoulder.
namespace kt {

// The 64 characters of the scrambled form. Stored values depend on it: never change it.
inline constexpr char KaristirmaAlfabesi[] =
    "Tj4ZUSw2RH61VLXeaQDznBtub9q38GvCOcFd-pmis5fAW_rlxPgEJhYNk0MKoy7I";
// Longest plain text handled (255 groups of 4 bytes); the rest is dropped.
inline constexpr int KaristirmaEnUzun = 1020;

QString Karistir(const QString& metin);
QString Coz(const QString& metin);

} // namespace kt
