#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QFrame;
class QWidget;

namespace kt {

// Makes a widget a floating notice window: frameless, above every window, never
// taking the focus from the screen in use, and not keeping the program alive.
void BildirimPenceresiHazirla(QWidget* pencere, const QString& ad, const QSize& boyut,
                              int opaklik255);
// A new top-level notice window filled with the colour inside a plain frame.
QFrame* RenkliBildirimPenceresi(const QString& ad, const QSize& boyut, int opaklik255,
                                const QColor& renk, int cerceve);

} // namespace kt
