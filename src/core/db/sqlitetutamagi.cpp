#include "sqlitetutamagi.h"

#include "veritabani.h"

#include <QSqlDriver>

sqlite3* SqliteTutamagi(const Veritabani& vt) {
    if (!vt.acikMi() || !vt.sqliteMi())
        return nullptr;
    const QVariant v = vt.baglanti().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}
