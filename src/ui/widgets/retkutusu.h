#pragma once

#include <QString>

class QWidget;

namespace kt {

// An action the operator asked for is refused: the reason stays on screen
// until it is closed, where a slide-up notice would be gone before it is read.
void RetBildir(QWidget* ust, const QString& baslik, const QString& neden);

} // namespace kt
