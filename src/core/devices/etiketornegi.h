#pragma once

#include "etiketdoldurucu.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

struct EtiketCiktiAyari;

// Sample values a template is previewed with before any roll exists: each
// field shows its own name, the barcode a sample, the time the given one.
class EtiketOrnegi {
public:
    static inline const QString Barkod = QStringLiteral("123456789012");
    static inline const QString Metre = QStringLiteral("123.45");
    static inline const QString Kg = QStringLiteral("12.34");

    // The label settings give captions, names, heading and copies. When no row
    // is placed on the label (fresh settings) slots 1..6 take the field names.
    static EtiketGirdisi girdi(const EtiketCiktiAyari& ayar, EtiketDili dil,
                               const QDateTime& zaman);

    // The filled label as bytes for the printer. degerler replaces placeholders
    // by name ("V13" or "{V13}") before the rest is filled.
    static QByteArray doldur(const QStringList& sablon, const EtiketGirdisi& girdi,
                             const QMap<QString, QString>& degerler = {});
};
