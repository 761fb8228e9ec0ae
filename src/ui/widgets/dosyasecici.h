#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kt {

// Asks for a file; nothing when the operator cancels. Screens hold one of these
// so that tests can answer in place of the dialog.
using DosyaSecici = std::function<std::optional<QString>(
    QWidget* ust, const QString& klasor, const QString& filtre, const QString& onerilen)>;

// The file dialog to write a file, starting at klasor/onerilen.
std::optional<QString> KayitDosyasiSor(QWidget* ust, const QString& klasor, const QString& filtre,
                                       const QString& onerilen);
// The file dialog to open an existing file, starting at klasor/onerilen.
std::optional<QString> AcilacakDosyaSor(QWidget* ust, const QString& klasor, const QString& filtre,
                                        const QString& onerilen);

} // namespace kt
