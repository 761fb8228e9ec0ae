#pragma once

#include "tablotanimlari.h"

#include <QString>
#include <QStringList>

// Checks that the tables and columns SQL text names exist in a schema.
// Functions (a name before "("), keywords, aliases and variables are not
// columns; "Data%1" stands for any column of that shape. A piece without a
// table of its own (" where Data%1=?") is checked against the tables given
// as the ones around it.
class SqlDenetimi {
public:
    explicit SqlDenetimi(const TabloTanimlari& sema) : sema_(sema) {}

    // The tables a text names after FROM, JOIN, INTO, UPDATE, DELETE, INSERT.
    static QStringList tablolar(const QString& sql);
    // One line per problem; empty when every name is found.
    QStringList denetle(const QString& sql, const QStringList& cevreTablolari = {}) const;
    // Every statement of a C++ source file; problems start with "dosya:satır".
    QStringList kaynagiDenetle(const QString& dosyaAdi, const QString& kaynak,
                               int* komutSayisi = nullptr) const;

private:
    bool sutunVarMi(const QStringList& tablolar, const QString& sutun) const;

    const TabloTanimlari& sema_;
};
