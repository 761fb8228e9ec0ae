#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt strings in GoogleTest assertions.
inline void PrintTo(const QString& metin, std::ostream* akis) {
    *akis << '"' << metin.toStdString() << '"';
}

inline void PrintTo(const QStringList& liste, std::ostream* akis) {
    *akis << '[' << liste.join(QStringLiteral(", ")).toStdString() << ']';
}
