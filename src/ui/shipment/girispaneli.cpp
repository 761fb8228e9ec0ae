#include "girispaneli.h"

#include <QHeaderView>

GirisPaneli::GirisPaneli(int no, QWidget* parent) : QTableWidget(0, 8, parent) {
    setObjectName(QStringLiteral("AdvColumnGrid%1").arg(no));
    setHorizontalHeaderLabels({QStringLiteral("Nm"), QStringLiteral("x"), QStringLiteral("Mt."),
                               QStringLiteral("Kg."), QStringLiteral("Kupon"),
                               QStringLiteral("Barkod"), QStringLiteral("Desen"),
                               QStringLiteral("Varyant")});
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::itemChanged, this, &GirisPaneli::hucreDegisti);
}

void GirisPaneli::satirYaz(int satir, const SevkTopu& top, bool isaretli) {
    yaziyor_ = true;
    if (rowCount() < satir)
        setRowCount(satir);
    const int r = satir - 1;
    const QStringList metinler{QString::number(top.nm),
                               top.dahil ? QStringLiteral("Y") : QStringLiteral("N"),
                               top.mt,
                               top.kg,
                               QString::number(top.kupon),
                               top.barkod,
                               top.desen,
                               top.varyant};
    const QColor renk = isaretli ? HataRengi : top.dahil ? palette().base().color() : DislaRengi;
    for (int s = 0; s < metinler.size(); ++s) {
        // An item is updated in place: the include box may be the item whose
        // change is being handled.
        QTableWidgetItem* h = item(r, s);
        if (!h) {
            h = new QTableWidgetItem;
            h->setFlags(s == X ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
            setItem(r, s, h);
        }
        h->setText(metinler[s]);
        if (s == X)
            h->setCheckState(top.dahil ? Qt::Checked : Qt::Unchecked);
        h->setBackground(renk);
    }
    yaziyor_ = false;
}

void GirisPaneli::hucreDegisti(QTableWidgetItem* hucre) {
    if (yaziyor_ || hucre->column() != X)
        return;
    const QTableWidgetItem* nm = item(hucre->row(), Nm);
    if (nm)
        emit dahilTiklandi(nm->text().toInt(), hucre->checkState() == Qt::Checked);
}
