#include "sqlitedeyimi.h"

#include "veritabani.h"

#include <QLocale>
#include <cstring>
#include <sqlite3.h>

SqliteDeyimi::SqliteDeyimi(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray metin = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, metin.constData(), int(metin.size()), &deyim_, nullptr) !=
        SQLITE_OK)
        hataVer();
    sayiMetinleri_.resize(size_t(sqlite3_column_count(deyim_)));
    ondalikMetinleri_.resize(sayiMetinleri_.size());
}

SqliteDeyimi::~SqliteDeyimi() {
    sqlite3_finalize(deyim_);
}

bool SqliteDeyimi::sonraki() {
    const int rc = sqlite3_step(deyim_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        hataVer();
    return false;
}

qint64 SqliteDeyimi::tamsayi(int sutun) const {
    return sqlite3_column_int64(deyim_, sutun);
}

// One call for the column's value, then the value's own accessors: each
// column call takes the statement's checks again.
double SqliteDeyimi::ondalik(int sutun) const {
    sqlite3_value* v = sqlite3_column_value(deyim_, sutun);
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return sqlite3_value_double(v);
    // The library would take a leading number out of "12,5 m"; Qt takes none.
    const auto* m = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(m, sqlite3_value_bytes(v)).toDouble();
}

QByteArrayView SqliteDeyimi::metin(int sutun) {
    sqlite3_value* v = sqlite3_column_value(deyim_, sutun);
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        QByteArray& m = sayiMetinleri_[size_t(sutun)];
        m = QString::number(sqlite3_value_double(v), 'g', QLocale::FloatingPointShortest).toUtf8();
        return m;
    }
    const auto* m = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(m, sqlite3_value_bytes(v));
}

QByteArrayView SqliteDeyimi::ikiOndalik(int sutun) {
    const double deger = sqlite3_column_double(deyim_, sutun);
    quint64 bitler = 0;
    std::memcpy(&bitler, &deger, sizeof bitler);
    QByteArray& metin = ondalikMetinleri_[size_t(sutun)][bitler];
    if (metin.isNull()) {
        char tampon[400]; // enough for the largest double with two decimals
        sqlite3_snprintf(int(sizeof tampon), tampon, "%.2f", deger);
        metin = QByteArray(tampon);
    }
    return metin;
}

void SqliteDeyimi::hataVer() const {
    const int kod = sqlite3_extended_errcode(db_);
    const QSqlError hata(QString(), QString::fromUtf8(sqlite3_errmsg(db_)),
                         QSqlError::StatementError, QString::number(kod));
    throw VeritabaniHatasi(hata.text().trimmed().toStdString(),
                           Veritabani::hataTuru(hata, Veritabani::Lehce::SQLite));
}
