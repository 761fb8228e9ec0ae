#pragma once

#include <QString>

// Where the program and its files live, and what it is called.
namespace kt {

// The program folder: KUPONTAKIP_DIR when set, else the executable's folder when
// writable and not a package installation, else the per-user data folder. No
// trailing separator.
QString ProgramKlasoru();
// Where a package keeps the files that come with the program: share/kupontakip
// beside the executable's bin folder.
QString KurulumVeriKlasoru(const QString& uygulamaKlasoru);
// True when that folder exists: the executable then sits among the system's
// programs (/usr/bin), and its folder is never written, even by root.
bool PaketKurulumu(const QString& uygulamaKlasoru);
// The executable's file name without its ".exe" (any case).
QString ProgramAdi();
// The same for a given file name: everything before the first ".exe" (any case).
QString ProgramAdi(const QString& dosyaAdi);

} // namespace kt
