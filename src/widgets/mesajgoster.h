#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QFrame;

namespace kt {

// The slide-up notice at the bottom right of the screen. Beeps, slides up, stays
// sureOndaSaniye tenths of a second, slides down and returns; events keep being
// processed all the while. Screens call it; core code queues kt::Bildirim.
void MesajGoster(const QString& baslik, const QString& metin, const QColor& renk, bool baslikli,
                 int sureOndaSaniye);

// The notice's window, made but not shown.
QFrame* MesajPenceresiKur(const QString& baslik, const QString& metin, const QColor& renk,
                          bool baslikli);
// Where the window starts below the screen's edge and where it stops above the
// task bar; false when there is no screen to anchor to.
bool MesajKonumlari(QPoint* alt, QPoint* ust);

} // namespace kt
