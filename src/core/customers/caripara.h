#pragma once

#include <QString>
#include <optional>

namespace kt {

// The balance as the ledger shows it: "," as the decimal mark, "." between
// groups of three digits, and two decimals once the integer part has more than
// three digits (1234.5 -> 1.234,50; 250.5 -> 250,5; -1500 -> -1.500).
QString CariParaBicimle(double tutar);

// The amount of a cash movement ready to store ("." as the decimal mark), or
// nothing when the text is no amount: an optional leading minus, digits, and at
// most one "." or "," with digits on both sides. Zero is refused as well, since
// it moves no money.
std::optional<QString> OdemeTutari(const QString& metin);

} // namespace kt
