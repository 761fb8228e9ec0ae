#pragma once

#include <QString>

namespace kt {

// A number in a display pattern such as "#0 Adet", "#.## Kg " or "#,##0.00":
// '0' is a digit always shown, '#' one shown when significant, ',' groups
// thousands and '.' marks the decimals; any other text is kept as it stands.
// Decimals are written with "." and groups with ",", the program's fixed formats.
QString SayiBicimle(double sayi, const QString& bicim);
// Numbers are formatted with "." as the decimal point, independent of the system.
void BicimAyarla();

} // namespace kt
