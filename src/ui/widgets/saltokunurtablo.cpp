#include "saltokunurtablo.h"

#include <QHeaderView>
#include <QTableView>

namespace kt {

void SaltOkunurTabloKur(QTableView* tablo, const QString& ad, QAbstractItemModel* model) {
    tablo->setObjectName(ad);
    tablo->setModel(model);
    tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->verticalHeader()->hide();
}

} // namespace kt
