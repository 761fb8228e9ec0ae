#pragma once

#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <optional>

namespace kt {

// Filters of a list grid, one per column, and sorting by the raw values.
// A column's filter is a text the shown value must contain (without regard to
// case, Turkish letters included) or a set of shown values picked from the
// column's distinct values; all columns' filters must hold for a row.
class IzgaraFiltresi : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit IzgaraFiltresi(QObject* ust = nullptr);

    void setMetinFiltresi(int sutun, const QString& metin);
    void setDegerFiltresi(int sutun, std::optional<QSet<QString>> degerler);
    void filtreleriTemizle();
    QString metinFiltresi(int sutun) const;
    std::optional<QSet<QString>> degerFiltresi(int sutun) const;
    bool filtreVarMi(int sutun) const;

    // The distinct shown values of a column in the source, sorted by their raw
    // values; at most enCok of them, for the header's pick list.
    QStringList farkliDegerler(int sutun, int enCok = 1000) const;

signals:
    void filtreDegisti();

protected:
    bool filterAcceptsRow(int kaynakSatir, const QModelIndex& kaynakUst) const override;
    bool lessThan(const QModelIndex& sol, const QModelIndex& sag) const override;

private:
    struct SutunFiltresi {
        QString metin; // lower case
        std::optional<QSet<QString>> degerler;
    };
    void yenile();

    QHash<int, SutunFiltresi> filtreler_;
};

} // namespace kt
