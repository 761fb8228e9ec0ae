/*
 * Builds a tree over a source model's rows. Each row is walked down the group columns, making one
 * node per distinct shown value, and every node keeps the source rows beneath it. Any change of
 * the source, the group columns or the summary definitions rebuilds the whole tree inside one
 * model reset. The same rebuild recomputes every node's summaries and the footer with one
 * IzgaraOzeti. Each index carries its parent node as the internal pointer, and data rows are
 * forwarded to the source.
 */
#include "izgaragruplari.h"

#include "kayittablomodeli.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <numeric>

namespace kt {

// One level of the grouping tree. A node is owned by its parent through altlar, and the root is
// owned by kok_.
struct IzgaraGruplari::Dugum {
    Dugum* ust = nullptr;
    int sira = 0;     // row under its parent
    int derinlik = 0; // 0 for the root
    QString deger;
    QVariant ham;
    std::vector<std::unique_ptr<Dugum>> altlar;
    QHash<QString, Dugum*> altDizini; // altlar by their value, while the tree is built
    std::vector<int> satirlar;        // every source row under this node, in order
    QMap<int, QString> ozetler;
};

IzgaraGruplari::IzgaraGruplari(QObject* ust)
    : QAbstractItemModel(ust), kok_(std::make_unique<Dugum>()) {}

IzgaraGruplari::~IzgaraGruplari() = default;

void IzgaraGruplari::setKaynak(QAbstractItemModel* kaynak) {
    // Old connections are dropped first, so a replaced source no longer triggers rebuilds.
    for (const auto& b : baglantilar_)
        disconnect(b);
    baglantilar_.clear();
    kaynak_ = kaynak;
    if (kaynak_) {
        // Every kind of change, even one edited cell, rebuilds the whole tree, since any row may
        // move to another group or change a summary.
        auto yenile = [this] { yenidenKur(); };
        baglantilar_ << connect(kaynak_, &QAbstractItemModel::modelReset, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::layoutChanged, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::rowsInserted, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::rowsRemoved, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::rowsMoved, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::dataChanged, this, yenile)
                     << connect(kaynak_, &QAbstractItemModel::headerDataChanged, this, yenile);
    }
    yenidenKur();
}

void IzgaraGruplari::setGrupSutunlari(const QList<int>& sutunlar) {
    grupSutunlari_ = sutunlar;
    yenidenKur();
}

void IzgaraGruplari::setOzetler(const QList<OzetTanimi>& tanimlar) {
    ozetler_ = tanimlar;
    yenidenKur();
}

void IzgaraGruplari::yenidenKur() {
    beginResetModel();
    dugumleriKur();
    endResetModel();
    // Emitted after the reset, so listeners that read altToplamlar see the new footer.
    emit ozetlerDegisti();
}

void IzgaraGruplari::dugumleriKur() {
    kok_ = std::make_unique<Dugum>();
    altToplamlar_.clear();
    if (!kaynak_)
        return;
    const int satirSayisi = kaynak_->rowCount();
    kok_->satirlar.resize(size_t(satirSayisi));
    // The root lists rows 0..n-1 whether or not grouping is set. With no group columns the loop
    // below is skipped, and the root's rows are the flat list.
    std::iota(kok_->satirlar.begin(), kok_->satirlar.end(), 0);
    for (int s = 0; s < satirSayisi && !grupSutunlari_.isEmpty(); ++s) {
        Dugum* d = kok_.get();
        for (int sutun : std::as_const(grupSutunlari_)) {
            const QModelIndex hucre = kaynak_->index(s, sutun);
            const QString deger = hucre.data(Qt::DisplayRole).toString();
            // A reference into the lookup hash: a new child is stored through it, so each distinct
            // shown text gets one child. For example, rows with values A, B, A under the group
            // column give two children, and A holds rows 0 and 2.
            Dugum*& alt = d->altDizini[deger];
            if (!alt) {
                auto yeni = std::make_unique<Dugum>();
                yeni->ust = d;
                yeni->derinlik = d->derinlik + 1;
                yeni->deger = deger;
                yeni->ham = hucre.data(HamDegerRolu);
                alt = yeni.get();
                d->altlar.push_back(std::move(yeni));
            }
            d = alt;
            // Each row is appended to every node on its path, so a node's satirlar holds all rows
            // of its subtree in source order.
            d->satirlar.push_back(s);
        }
    }
    const IzgaraOzeti ozet(*kaynak_, ozetler_);
    // Groups in the order of their values; rows keep the source's order.
    std::function<void(Dugum&)> sirala = [&](Dugum& d) {
        d.altDizini.clear();
        // A stable sort, so children whose raw values compare equal or cannot be compared keep the
        // order they first appeared in.
        std::stable_sort(d.altlar.begin(), d.altlar.end(), [](const auto& a, const auto& b) {
            return a->ham == b->ham ? false
                                    : QVariant::compare(a->ham, b->ham) == QPartialOrdering::Less;
        });
        for (size_t i = 0; i < d.altlar.size(); ++i) {
            // Set after sorting, because parent() uses sira as this node's row under its own
            // parent.
            d.altlar[i]->sira = int(i);
            d.altlar[i]->ozetler = ozet.hesapla(d.altlar[i]->satirlar);
            sirala(*d.altlar[i]);
        }
    };
    sirala(*kok_);
    altToplamlar_ = ozet.hesapla(kok_->satirlar);
}

IzgaraGruplari::Dugum* IzgaraGruplari::dugum(const QModelIndex& ust) const {
    if (!ust.isValid())
        return kok_.get();
    // The internal pointer holds the parent's node, so the node this index stands for is found
    // among the parent's children by row. A node deeper than the group columns has data rows
    // rather than group children, so a data row gives null.
    auto* dedesi = static_cast<Dugum*>(ust.internalPointer());
    if (!grupDuzeyiMi(dedesi) || ust.row() >= int(dedesi->altlar.size()))
        return nullptr;
    return dedesi->altlar[size_t(ust.row())].get();
}

bool IzgaraGruplari::grupDuzeyiMi(const Dugum* ust) const {
    return ust && ust->derinlik < grupSutunlari_.size();
}

bool IzgaraGruplari::grupSatiriMi(const QModelIndex& hucre) const {
    return hucre.isValid() && grupDuzeyiMi(static_cast<Dugum*>(hucre.internalPointer()));
}

int IzgaraGruplari::kaynakSatiri(const QModelIndex& hucre) const {
    if (!hucre.isValid() || grupSatiriMi(hucre))
        return -1;
    const auto* ust = static_cast<Dugum*>(hucre.internalPointer());
    return hucre.row() < int(ust->satirlar.size()) ? ust->satirlar[size_t(hucre.row())] : -1;
}

const std::vector<int>& IzgaraGruplari::tumKaynakSatirlari() const {
    return kok_->satirlar;
}

QMap<int, QString> IzgaraGruplari::grupOzetleri(const QModelIndex& grupSatiri) const {
    const Dugum* d = grupSatiriMi(grupSatiri) ? dugum(grupSatiri.siblingAtColumn(0)) : nullptr;
    return d ? d->ozetler : QMap<int, QString>();
}

QModelIndex IzgaraGruplari::index(int satir, int sutun, const QModelIndex& ust) const {
    Dugum* d = dugum(ust);
    if (!d || satir < 0 || sutun < 0 || sutun >= columnCount() || satir >= rowCount(ust))
        return {};
    return createIndex(satir, sutun, d);
}

QModelIndex IzgaraGruplari::parent(const QModelIndex& hucre) const {
    if (!hucre.isValid())
        return {};
    auto* ust = static_cast<Dugum*>(hucre.internalPointer());
    if (ust == kok_.get() || !ust)
        return {};
    // Builds the parent's own index: its row under its parent, with the grandparent as the
    // pointer.
    return createIndex(ust->sira, 0, ust->ust);
}

int IzgaraGruplari::rowCount(const QModelIndex& ust) const {
    if (ust.isValid() && ust.column() != 0)
        return 0;
    const Dugum* d = dugum(ust);
    if (!d)
        return 0;
    return grupDuzeyiMi(d) ? int(d->altlar.size()) : int(d->satirlar.size());
}

int IzgaraGruplari::columnCount(const QModelIndex&) const {
    return kaynak_ ? kaynak_->columnCount() : 0;
}

QVariant IzgaraGruplari::data(const QModelIndex& hucre, int rol) const {
    if (!hucre.isValid() || !kaynak_)
        return {};
    if (!grupSatiriMi(hucre))
        return kaynak_->index(kaynakSatiri(hucre), hucre.column()).data(rol);
    const Dugum* d = dugum(hucre.siblingAtColumn(0));
    if (!d || rol != Qt::DisplayRole)
        return {};
    if (hucre.column() == 0) {
        // A node at depth k came from group column k-1. With group columns {2, 5}, a depth-2 row
        // shows "<header of 5> : <value>".
        const int sutun = grupSutunlari_.value(d->derinlik - 1);
        return kaynak_->headerData(sutun, Qt::Horizontal).toString() + QStringLiteral(" : ") +
               d->deger;
    }
    return d->ozetler.value(hucre.column());
}

QVariant IzgaraGruplari::headerData(int bolum, Qt::Orientation yon, int rol) const {
    return kaynak_ ? kaynak_->headerData(bolum, yon, rol) : QVariant();
}

Qt::ItemFlags IzgaraGruplari::flags(const QModelIndex& hucre) const {
    return hucre.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace kt
