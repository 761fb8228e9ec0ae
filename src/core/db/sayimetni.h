#pragma once

#include "core/db/veritabani.h"

#include <QString>
#include <QVariant>

// A number as the operator typed it, bound into a numeric column: PostgreSQL
// refuses an empty text there, so it gets NULL, which reads as 0 as SQLite's
// '' does; the other dialects keep the text.
inline QVariant SayiMetni(const Veritabani& vt, const QString& metin) {
    if (vt.lehce() == Veritabani::Lehce::PostgreSql && metin.trimmed().isEmpty())
        return {};
    return metin;
}
