#pragma once

#include <QString>

namespace kt {

// The one failure path of an operator's action (a database statement, a file
// that cannot be written or read): the full message goes to the error log, the
// operator gets a queued red notice with the title and a short Turkish reason,
// and the screen keeps what was typed or scanned. The notice stays
// sureOndaSaniye tenths of a second (3 s unless a screen keeps its own time).
inline constexpr int HataBildirimSuresi = 30;
void HataBildir(const QString& baslik, const QString& logMesaji, const QString& neden,
                int sureOndaSaniye = HataBildirimSuresi);

} // namespace kt
