#include "sorgukaydi.h"

#include "core/db/sqlitetutamagi.h"

#include <sqlite3.h>
#include <stdexcept>

SorguKaydi::SorguKaydi(const Veritabani& vt) {
    db_ = SqliteTutamagi(vt);
    if (!db_)
        throw std::logic_error("not an open SQLite connection");
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &SorguKaydi::izle, this);
}

SorguKaydi::~SorguKaydi() {
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
}

int SorguKaydi::izle(unsigned, void* kayit, void* deyim, void*) {
    static_cast<SorguKaydi*>(kayit)->sorgular_
        << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(deyim)));
    return 0;
}
