#include "odbcdeyimi.h"

#include <QLibrary>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>
#include <sql.h>
#include <sqlext.h>

namespace {

using SetStmtAttrFn = SQLRETURN(SQL_API*)(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER);
using GetDiagRecFn = SQLRETURN(SQL_API*)(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR*, SQLINTEGER*,
                                         SQLCHAR*, SQLSMALLINT, SQLSMALLINT*);

// Resolved once, on the first SQL Server statement; the library stays loaded.
QFunctionPointer OdbcIslevi(const char* ad) {
    if (const QFunctionPointer f = QLibrary::resolve(QStringLiteral("odbc"), 2, ad))
        return f;
    return QLibrary::resolve(QStringLiteral("odbc"), ad);
}

// The statement handle of an ODBC query; null for any other driver, whose
// handles are of their own types.
SQLHSTMT DeyimTutamaci(const QSqlQuery& sorgu) {
    const QSqlResult* sonuc = sorgu.result();
    if (!sonuc)
        return nullptr;
    const QVariant tutamac = sonuc->handle();
    if (tutamac.metaType() != QMetaType::fromType<SQLHANDLE>())
        return nullptr;
    return *static_cast<const SQLHANDLE*>(tutamac.constData());
}

} // namespace

bool OdbcDeyimi::uygula(const QSqlQuery& sorgu, const QList<Ozellik>& ozellikler) {
    const SQLHSTMT deyim = DeyimTutamaci(sorgu);
    if (!deyim)
        return false;
    static const auto ayarla = reinterpret_cast<SetStmtAttrFn>(OdbcIslevi("SQLSetStmtAttr"));
    if (!ayarla)
        return false;
    bool tamam = true;
    for (const Ozellik& o : ozellikler) {
        const SQLRETURN r =
            ayarla(deyim, SQLINTEGER(o.ad), reinterpret_cast<SQLPOINTER>(o.deger), SQL_IS_UINTEGER);
        tamam = tamam && SQL_SUCCEEDED(r);
    }
    return tamam;
}

QString OdbcDeyimi::sqlDurumu(const QSqlQuery& sorgu) {
    const SQLHSTMT deyim = DeyimTutamaci(sorgu);
    if (!deyim)
        return {};
    static const auto oku = reinterpret_cast<GetDiagRecFn>(OdbcIslevi("SQLGetDiagRec"));
    if (!oku)
        return {};
    SQLCHAR durum[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER yerelKod = 0;
    SQLSMALLINT uzunluk = 0;
    const SQLRETURN r = oku(SQL_HANDLE_STMT, deyim, 1, durum, &yerelKod, nullptr, 0, &uzunluk);
    if (!SQL_SUCCEEDED(r))
        return {};
    return QString::fromLatin1(reinterpret_cast<const char*>(durum));
}
