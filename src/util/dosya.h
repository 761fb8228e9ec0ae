#pragma once

#include <QString>

// File and folder helpers. Paths use "/" inside the program.
namespace kt {

// Creates the folder when missing (its parent must exist). On Windows the icon
// variant also writes the folder's Desktop.ini; elsewhere there is nothing to do.
bool KlasorAc(const QString& klasor, bool simgeli = false);
// Deletes every file below the folder (sub-folders stay); with klasoruKaldir the
// folder itself is then removed, which only succeeds when no sub-folder remained.
void KlasorSil(const QString& klasor, bool klasoruKaldir);
// Copies, replacing the destination. A missing source shows the "DOSYA YOK" notice.
bool DosyaKopyala(const QString& kaynak, const QString& hedef);
// Moves freshly delivered help and label files from the program folder into place.
void DosyalariYerlestir(const QString& programKlasoru, const QString& programAdi);
// Writes the marker file (date and time, then the supplier lines); koru makes it read-only.
bool IsaretDosyasiYaz(const QString& dosya, bool koru);
bool DosyaAcilabilirMi(const QString& ad);
// 'D': the path without its last separator and what follows; 'F': the part after it.
QString YolParcala(const QString& yol, QChar parca);
bool DosyaAdiGecerli(const QString& yol);
QString DestekAdresiOku(const QString& programKlasoru, const QString& programAdi);

} // namespace kt
