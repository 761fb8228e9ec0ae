#pragma once

#include "stoksatiri.h"

#include <QList>
#include <QString>

class QSqlQuery;
class SqliteDeyimi;
class Veritabani;

// The roll columns both stock lists read, in both dialects, and the reading of
// one row by column position (a look-up by name costs more than the row).
class StokSorgusu {
public:
    // "select <columns> From Stok"; the caller adds its where and order.
    static QString sqlite();
    static QString sqlServer();
    static StokSatiri oku(const QSqlQuery& s);
    static StokSatiri oku(SqliteDeyimi& s);
    // Every roll in stock, ordered by "order by <sira>". On an SQLite file the
    // rows are read by the library itself: Qt SQL's value per cell cost most
    // of the time of a list of the whole stock. The list is sized once:
    // growing it row by row would move every row read so far each time.
    static QList<StokSatiri> hepsi(const Veritabani& vt, const QString& sira);
};
