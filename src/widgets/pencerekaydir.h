#pragma once

#include <QPoint>
#include <functional>

class QWidget;

namespace kt {

// Slides a window to the target 4 pixels per millisecond step, processing events
// between steps. Stops early, returning false, when the window is deleted
// meanwhile or devamEt (when given) says no.
bool PencereyiKaydir(QWidget* pencere, const QPoint& hedef,
                     const std::function<bool()>& devamEt = {});

} // namespace kt
