#include "aktarimtablomodeli.h"

AktarimTabloModeli::AktarimTabloModeli(const std::array<QString, 6>& dataBasliklari, QObject* ust)
    : TopTabloModeli(TopSutunlari::aktarim(dataBasliklari, false), ust) {}

void AktarimTabloModeli::yukle(QList<AktarimSatiri> satirlar) {
    renkler_ = QList<QColor>(satirlar.size());
    setKayitlar(std::move(satirlar));
}

void AktarimTabloModeli::setRenk(int satir, const QColor& renk) {
    if (satir < 0 || satir >= renkler_.size())
        return;
    renkler_[satir] = renk;
    emit dataChanged(index(satir, 0), index(satir, columnCount() - 1), {Qt::BackgroundRole});
}

QVariant AktarimTabloModeli::data(const QModelIndex& hucre, int rol) const {
    if (!kayit(hucre.row()))
        return {};
    if (rol == Qt::BackgroundRole) {
        const QColor r = renkler_.value(hucre.row());
        return r.isValid() ? QVariant(r) : QVariant();
    }
    if (hucre.column() == Num && (rol == Qt::DisplayRole || rol == kt::HamDegerRolu))
        return hucre.row() + 1;
    return TopTabloModeli::data(hucre, rol);
}
