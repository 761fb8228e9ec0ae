#pragma once

#include <QColor>
#include <QString>

namespace kt {

// The slide-up notice at the bottom right of the screen. Beeps, slides up, stays
// sureOndaSaniye tenths of a second, slides down and returns; events keep being
// processed all the while.
void MesajGoster(const QString& baslik, const QString& metin, const QColor& renk, bool baslikli,
                 int sureOndaSaniye);

} // namespace kt
