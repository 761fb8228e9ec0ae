#pragma once

#include <QString>

class QAbstractItemModel;
class QTableView;

namespace kt {

// A table the operator reads and picks one whole row from: named, on the
// model, no editing, no row numbers.
void SaltOkunurTabloKur(QTableView* tablo, const QString& ad, QAbstractItemModel* model);

} // namespace kt
