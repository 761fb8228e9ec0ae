#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Key rules of the two manual entry dialogs (metres, weight). Each typed key
// is judged against the whole current text, wherever the cursor is, so a value
// has at most three digits before the point and two after it (999.99).
struct ElleTusSonucu {
    enum Karar {
        Kabul,  // insert karakter (a "," arrives here as ".")
        Red,    // swallow the key
        Onayla, // Enter: acts as "&TAMAM"
    };
    Karar karar = Red;
    QChar karakter;
};

// tus: the typed character; Backspace is '\b', Enter is '\r' (or '\n').
ElleTusSonucu ElleGirisTusu(const QString& metin, QChar tus);

// The limit of the keys for a whole text, however it got into the box (typed
// with the cursor moved, pasted, dropped): digits and at most one point, at
// most three digits before it and two after. Returns the text trimmed, with a
// "," as ".", or nothing when it breaks the limit.
std::optional<QString> ElleMetniDuzelt(const QString& metin);

// The display text of a typed value: two decimals, at least one integer digit
// ("1.5" -> "1.50", ".5" -> "0.50"). Nothing when the trimmed text is blank
// or is not a number; the display then keeps its value.
std::optional<QString> ElleDegerBicimle(const QString& metin);

// Bound field box in bound barcode mode: only Backspace, Tab, Enter, Escape,
// Delete (127) and the digits pass.
bool BagliAlanTusuKabulMu(QChar tus);
// After a change of the bound field box: a text that is not blank and not all
// digits is refused (red notice, box emptied).
bool BagliAlanMetniGecerliMi(const QString& metin);
inline const QString SayiOlmaliMetni = QStringLiteral("SAYI OLMALI");
