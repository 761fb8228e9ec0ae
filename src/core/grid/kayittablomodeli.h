#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kt {
// The role under which every grid cell gives its value unformatted (numbers as
// numbers, switches as booleans), for sorting, filtering and sums.
inline constexpr int HamDegerRolu = Qt::UserRole + 1;
} // namespace kt
using kt::HamDegerRolu;

// A grid of records. Like the grids the operators know, it has a running
// number in its first column and keeps one empty row when there is nothing to
// show; a grid may do without either. Cells answer the display text and,
// under HamDegerRolu, the raw value.
template <typename Kayit> class KayitTabloModeli : public QAbstractTableModel {
public:
    struct Bicim {
        bool siraNo = true;   // column 0 is the running number
        bool bosSatir = true; // one empty row when there are no records
    };

    explicit KayitTabloModeli(QStringList basliklar, QObject* ust = nullptr)
        : KayitTabloModeli(std::move(basliklar), Bicim{}, ust) {}
    KayitTabloModeli(QStringList basliklar, Bicim bicim, QObject* ust = nullptr)
        : QAbstractTableModel(ust), basliklar_(std::move(basliklar)), bicim_(bicim) {}

    void setKayitlar(QList<Kayit> kayitlar) {
        beginResetModel();
        kayitlar_ = std::move(kayitlar);
        endResetModel();
    }
    const QList<Kayit>& kayitlar() const { return kayitlar_; }
    // Replaces one record in place: filters, groups and footers follow.
    void setKayit(int satir, Kayit kayit) {
        if (satir < 0 || satir >= kayitlar_.size())
            return;
        kayitlar_[satir] = std::move(kayit);
        emit dataChanged(index(satir, 0), index(satir, columnCount() - 1));
    }
    // The record of a grid row; nothing for the empty row.
    const Kayit* kayit(int satir) const {
        return satir >= 0 && satir < kayitlar_.size() ? &kayitlar_[satir] : nullptr;
    }
    void setBaslik(int sutun, const QString& metin) {
        if (sutun < 0 || sutun >= basliklar_.size())
            return;
        basliklar_[sutun] = metin;
        emit headerDataChanged(Qt::Horizontal, sutun, sutun);
    }

    int rowCount(const QModelIndex& ust = {}) const override {
        if (ust.isValid())
            return 0;
        return std::max<int>(bicim_.bosSatir ? 1 : 0, int(kayitlar_.size()));
    }
    int columnCount(const QModelIndex& ust = {}) const override {
        return ust.isValid() ? 0 : int(basliklar_.size());
    }
    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override {
        const Kayit* k = kayit(hucre.row());
        if (!k || (rol != Qt::DisplayRole && rol != HamDegerRolu))
            return {};
        if (bicim_.siraNo && hucre.column() == 0)
            return hucre.row() + 1;
        return rol == HamDegerRolu ? hamDeger(*k, hucre.column()) : deger(*k, hucre.column());
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override {
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole)
            return basliklar_.value(bolum);
        return QAbstractTableModel::headerData(bolum, yon, rol);
    }

protected:
    // The display value of a column (after the running number when there is one).
    virtual QVariant deger(const Kayit& kayit, int sutun) const = 0;
    // The raw value of a column; the display value unless a grid says otherwise.
    virtual QVariant hamDeger(const Kayit& kayit, int sutun) const { return deger(kayit, sutun); }

private:
    QStringList basliklar_;
    Bicim bicim_;
    QList<Kayit> kayitlar_;
};
