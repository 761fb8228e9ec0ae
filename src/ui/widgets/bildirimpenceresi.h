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
// but not shown: 245 pixels wide and at least 120 high, taller when its text
// needs it.
QFrame* KayanBildirimKur(const QString& baslik, const QString& metin, const QColor& renk);
// Where a notice of that height starts below the screen's edge and where it
// stops on the task bar; false when there is no screen to anchor to.
bool KayanBildirimKonumlari(int yukseklik, QPoint* alt, QPoint* ust);

} // namespace kt
