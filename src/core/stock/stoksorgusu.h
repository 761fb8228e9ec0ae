#pragma once

#include "core/db/deyim.h"
#include "stoksatiri.h"

#include <QList>
#include <QString>

class QSqlQuery;
class SqliteDeyimi;
class Veritabani;

// The roll columns both stock lists read, in every dialect, and the reading of
// one row by column position (a look-up by name costs more than the row).
class StokSorgusu {
public:
    // The stock list's statement in each dialect, followed by sonu (a
    // condition or an order).
    static Deyim deyim(const QString& sonu = {});
    static StokSatiri oku(const QSqlQuery& s);
    static StokSatiri oku(SqliteDeyimi& s);
    // Every roll in stock, ordered by "order by <sira>". On an SQLite file the
    // rows are read by the library itself: Qt SQL's value per cell cost most
    // of the time of a list of the whole stock. The list is sized once:
    // growing it row by row would move every row read so far each time.
    static QList<StokSatiri> hepsi(const Veritabani& vt, const QString& sira);
};
