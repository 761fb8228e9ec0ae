#pragma once

#include <QString>

namespace kt {

// Plays an embedded sound ("CLK"/"Clk", "OK", "ERROR", "FINAL", "SOUND"; names
// compare without regard to case) and returns at once. An unknown name plays the
// system beep; a machine without a sound device plays nothing. Returns whether
// a sound was started.
bool SesCal(const QString& kaynakAdi);
// Plays a sound file asynchronously when it exists.
bool SesDosyasiCal(const QString& yol);

} // namespace kt
