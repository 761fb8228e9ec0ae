#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A read run on the SQLite library's own handle (SqliteTutamagi), for lists
// too long for Qt SQL's QVariant per cell. Values read as Qt's driver gives
// them; a text stays in the library's buffer until the next step.
class SqliteDeyimi {
public:
    // Prepares the statement; throws VeritabaniHatasi when it cannot.
    SqliteDeyimi(sqlite3* db, const QString& sql);
    ~SqliteDeyimi();
    SqliteDeyimi(const SqliteDeyimi&) = delete;
    SqliteDeyimi& operator=(const SqliteDeyimi&) = delete;

    // Steps to the next row; false after the last. Throws VeritabaniHatasi.
    bool sonraki();
    qint64 tamsayi(int sutun) const;
    // A text that is not a number reads as 0.
    double ondalik(int sutun) const;
    // UTF-8; a stored real number in the shortest form that reads back the same.
    QByteArrayView metin(int sutun);
    // The column as the SQL function printf('%.2f', column) shows it, made by
    // the same routine of the library. A list repeats its values, so each
    // column keeps the texts it made instead of formatting every row again.
    QByteArrayView ikiOndalik(int sutun);

private:
    [[noreturn]] void hataVer() const;

    sqlite3* db_;
    sqlite3_stmt* deyim_ = nullptr;
    std::vector<QByteArray> sayiMetinleri_; // by column, for the reals read as text
    std::vector<QHash<quint64, QByteArray>> ondalikMetinleri_; // by column, by the value's bits
};
