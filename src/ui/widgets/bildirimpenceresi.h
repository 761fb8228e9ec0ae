#pragma once

#include <QColor>
#include <QPoint>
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

// The slide-up notice's window (title line only when a title is given), made
// but not shown.
QFrame* KayanBildirimKur(const QString& baslik, const QString& metin, const QColor& renk);
// Where the slide-up notice starts below the screen's edge and where it stops
// on the task bar; false when there is no screen to anchor to.
bool KayanBildirimKonumlari(QPoint* alt, QPoint* ust);

} // namespace kt
