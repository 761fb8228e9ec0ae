#pragma once

#include <QString>
#include <QStringList>

// File and folder helpers. Paths use "/" inside the program.
namespace kt {

// Creates the folder when missing (its parent must exist). On Windows the icon
// variant also writes the folder's Desktop.ini; elsewhere there is nothing to do.
bool KlasorAc(const QString& klasor, bool simgeli = false);
// Deletes every file below the folder (sub-folders stay); with klasoruKaldir the
// folder itself is then removed, which only succeeds when no sub-folder remained.
void KlasorSil(const QString& klasor, bool klasoruKaldir);
// Copies, replacing the destination. A missing source shows the "DOSYA YOK" notice.
// The destination is replaced in one step: a failed copy leaves the old one intact.
// hata, when given, gets the reason of a failure.
bool DosyaKopyala(const QString& kaynak, const QString& hedef, QString* hata = nullptr);
// Moves freshly delivered help and label files from the program folder into place.
void DosyalariYerlestir(const QString& programKlasoru, const QString& programAdi);
// Removes the half-written copies that a safe write of the file (QSaveFile:
// "<file>.XXXXXX" beside it) left when its process died; the paths removed.
QStringList YarimKalanKopyalariSil(const QString& dosya);
// Writes the marker file (date and time, then the supplier lines); koru makes it read-only.
bool IsaretDosyasiYaz(const QString& dosya, bool koru);
// 'D': the path without its last separator and what follows; 'F': the part after it.
// Both "/" and "\" separate; a path without a separator gives empty text for both.
QString YolParcala(const QString& yol, QChar parca);
bool DosyaAdiGecerli(const QString& yol);
QString GeciciKlasor();
// Creates a new empty "uis*.tmp" file in the temporary folder (reserving the name)
// and returns that name with the extension replaced by uzanti ("xls" or ".xls").
QString GeciciDosyaAdi(const QString& uzanti);

} // namespace kt
