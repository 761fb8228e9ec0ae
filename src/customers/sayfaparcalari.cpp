#include "customers/sayfaparcalari.h"

#include "util/dugmeler.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace SayfaParcalari {

QPushButton* dugme(const QString& metin, const QString& ad, const QString& ipucuKodu,
                   QWidget* ust) {
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    kt::DugmeIpucu(QIcon(), d, ipucuKodu, false);
    return d;
}

QTableView* tablo(const QString& ad, QAbstractItemModel* model, QWidget* ust) {
    auto* t = new QTableView(ust);
    t->setObjectName(ad);
    t->setModel(model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

} // namespace SayfaParcalari
