#pragma once

#include <QString>

namespace kt {

// The one failure path of an operator's action (a database statement, a file
// that cannot be written or read): the full message goes to the error log, the
// operator gets a queued red notice with the title and a short Turkish reason,
// and the screen keeps what was typed or scanned.
void HataBildir(const QString& baslik, const QString& logMesaji, const QString& neden);

} // namespace kt
