#pragma once

#include "admin/kullanicideposu.h"

#include <QAbstractTableModel>

// The user list of the settings screen. Passwords are never shown: the
// "Şifre" column holds a fixed mask, whatever form `Kod` has.
class KullaniciModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun {
        No,
        Kulanici,
        Sifre,
        Admin,
        Planlama,
        Sevkiyat,
        Raporlama,
        MetreMakina,
        SutunSayisi
    };
    static constexpr int HamDegerRolu = Qt::UserRole;
    static inline const QString kMaske = QStringLiteral("******");

    using QAbstractTableModel::QAbstractTableModel;

    void yukle(const QList<Kullanici>& kullanicilar);
    const Kullanici& kullanici(int satir) const { return liste_.at(satir); }

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

private:
    QList<Kullanici> liste_;
};
