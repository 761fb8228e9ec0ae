#pragma once

#include <QString>

// The recorded meterage has a resolution of 0.1 m: the display text with its
// last character replaced by "0" ("12.34" -> "12.30", "7.05" -> "7.00").
QString MetreMetni(const QString& gosterge);

struct MetreDenetimi {
    bool tamam = false;
    QString metin; // the metre text to print and record
    // Title and text of the timed notice when refused.
    static inline const QString HataBasligi = QStringLiteral("Metraj Hatali");
    static inline const QString HataMetni = QStringLiteral("Hatali Metraj Girilmis");
};

// Forms the metre text from the display and checks it: not blank, only digits,
// "-" and ".", a number, and at least 1.0 ("0.99" -> "0.90" is refused).
MetreDenetimi MetreDenetle(const QString& gosterge);
