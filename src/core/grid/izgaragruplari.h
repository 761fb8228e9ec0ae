#pragma once

#include "izgaraozeti.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QPointer>
#include <memory>
#include <vector>

namespace kt {

// The rows of a list grid as the operator sees them: the filtered and sorted
// rows of the source, grouped by the columns dragged to the group panel. A
// group row shows its column and value in the first column and its own
// summaries under the summarised columns. The summaries of all shown rows (the
// footer) are computed once per change of the rows, never per repaint.
class IzgaraGruplari : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit IzgaraGruplari(QObject* ust = nullptr);
    ~IzgaraGruplari() override;

    void setKaynak(QAbstractItemModel* kaynak);
    QAbstractItemModel* kaynak() const { return kaynak_; }
    void setGrupSutunlari(const QList<int>& sutunlar);
    QList<int> grupSutunlari() const { return grupSutunlari_; }
    void setOzetler(const QList<OzetTanimi>& tanimlar);

    bool grupSatiriMi(const QModelIndex& hucre) const;
    // The source row of a data row; -1 for a group row or an invalid index.
    int kaynakSatiri(const QModelIndex& hucre) const;
    // Every shown data row's source row, in the order shown.
    const std::vector<int>& tumKaynakSatirlari() const;
    QMap<int, QString> altToplamlar() const { return altToplamlar_; }
    // A group row's own summaries, by column.
    QMap<int, QString> grupOzetleri(const QModelIndex& grupSatiri) const;

    QModelIndex index(int satir, int sutun, const QModelIndex& ust = {}) const override;
    QModelIndex parent(const QModelIndex& hucre) const override;
    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& hucre) const override;

signals:
    // The footer summaries were computed anew.
    void ozetlerDegisti();

private:
    struct Dugum;
    void yenidenKur();
    void dugumleriKur();
    Dugum* dugum(const QModelIndex& ust) const;
    bool grupDuzeyiMi(const Dugum* ust) const;

    QPointer<QAbstractItemModel> kaynak_;
    QList<int> grupSutunlari_;
    QList<OzetTanimi> ozetler_;
    std::unique_ptr<Dugum> kok_;
    QMap<int, QString> altToplamlar_;
    QList<QMetaObject::Connection> baglantilar_;
};

} // namespace kt
