#pragma once

#include <functional>

class QPrinter;
class QString;
class QWidget;
class SayfaliRapor;

// Where a packing list goes: the system default printer (one copy, one-sided,
// no progress window) or a maximised print preview.
namespace RaporYazici {

// False, with the operator told, when the printer could not be opened.
bool yazdir(const SayfaliRapor& rapor);
void onizle(const SayfaliRapor& rapor, QWidget* ust);
// The same maximised preview for any paper: ciz draws its pages on the printer
// given, which carries the page layout.
void onizle(QPrinter& yazici, const QString& baslik, const std::function<void(QPrinter*)>& ciz,
            QWidget* ust);
// [Ayar] RaporYazdir: on prints at once, off opens the preview.
void cikar(const SayfaliRapor& rapor, bool hemenYazdir, QWidget* ust);

} // namespace RaporYazici
