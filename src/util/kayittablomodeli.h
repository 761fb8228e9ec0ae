#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

// A grid of records with a running number in its first column. Like the grids
// the operators know, it keeps one empty row when there is nothing to show.
template <typename Kayit> class KayitTabloModeli : public QAbstractTableModel {
public:
    explicit KayitTabloModeli(QStringList basliklar, QObject* ust = nullptr)
        : QAbstractTableModel(ust), basliklar_(std::move(basliklar)) {}

    void setKayitlar(QList<Kayit> kayitlar) {
        beginResetModel();
        kayitlar_ = std::move(kayitlar);
        endResetModel();
    }
    const QList<Kayit>& kayitlar() const { return kayitlar_; }
    // The record of a grid row; nothing for the empty row.
    const Kayit* kayit(int satir) const {
        return satir >= 0 && satir < kayitlar_.size() ? &kayitlar_[satir] : nullptr;
    }

    int rowCount(const QModelIndex& ust = {}) const override {
        return ust.isValid() ? 0 : std::max<int>(1, int(kayitlar_.size()));
    }
    int columnCount(const QModelIndex& ust = {}) const override {
        return ust.isValid() ? 0 : int(basliklar_.size());
    }
    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override {
        const Kayit* k = kayit(hucre.row());
        if (!k || rol != Qt::DisplayRole)
            return {};
        return hucre.column() == 0 ? QVariant(hucre.row() + 1) : deger(*k, hucre.column());
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override {
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole)
            return basliklar_.value(bolum);
        return QAbstractTableModel::headerData(bolum, yon, rol);
    }

protected:
    // The value of a column after the running number (column 0).
    virtual QVariant deger(const Kayit& kayit, int sutun) const = 0;

private:
    QStringList basliklar_;
    QList<Kayit> kayitlar_;
};
