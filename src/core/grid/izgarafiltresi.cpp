/*
 * Filters and sorts a grid's rows through a proxy. Each column's filter lives in one hash entry,
 * and every setter changes that entry and then resets the proxy once through yenile.
 * filterAcceptsRow checks a source row against every entry in the hash. Sorting and the header's
 * pick list both order values by their raw value under HamDegerRolu, so numbers sort as numbers
 * while the filters match the shown text.
 */
#include "izgarafiltresi.h"

#include "kayittablomodeli.h"

#include <QLocale>
#include <algorithm>

namespace kt {
namespace {

// Lower-cases with Turkish rules, and both the filter and each cell text go through it so they
// fold alike: "İSTANBUL" becomes "istanbul" and "I" becomes "ı".
QString KucukHarf(const QString& metin) {
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toLower(metin);
}

// Raw values compare as numbers when both are numbers, else as texts.
bool HamKucukMu(const QVariant& a, const QVariant& b) {
    bool sayiA = false;
    bool sayiB = false;
    const double x = a.toDouble(&sayiA);
    const double y = b.toDouble(&sayiB);
    // A QString holding "10" converts to a number too, so strings are kept out. Such values then
    // stay in text order, and only values that are numbers compare numerically.
    const bool ikisiSayi =
        sayiA && sayiB && a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString;
    if (ikisiSayi)
        return x < y;
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

} // namespace

IzgaraFiltresi::IzgaraFiltresi(QObject* ust) : QSortFilterProxyModel(ust) {
    setSortRole(HamDegerRolu);
}

void IzgaraFiltresi::setMetinFiltresi(int sutun, const QString& metin) {
    filtreler_[sutun].metin = KucukHarf(metin.trimmed());
    yenile();
}

void IzgaraFiltresi::setDegerFiltresi(int sutun, std::optional<QSet<QString>> degerler) {
    filtreler_[sutun].degerler = std::move(degerler);
    yenile();
}

void IzgaraFiltresi::filtreleriTemizle() {
    filtreler_.clear();
    yenile();
}

QString IzgaraFiltresi::metinFiltresi(int sutun) const {
    return filtreler_.value(sutun).metin;
}

std::optional<QSet<QString>> IzgaraFiltresi::degerFiltresi(int sutun) const {
    return filtreler_.value(sutun).degerler;
}

bool IzgaraFiltresi::filtreVarMi(int sutun) const {
    const auto it = filtreler_.constFind(sutun);
    return it != filtreler_.cend() && (!it->metin.isEmpty() || it->degerler.has_value());
}

// Scans the source model, not the filtered rows.
QStringList IzgaraFiltresi::farkliDegerler(int sutun, int enCok) const {
    const QAbstractItemModel* kaynak = sourceModel();
    if (!kaynak)
        return {};
    QHash<QString, QVariant> gorulen;
    const int satirlar = kaynak->rowCount();
    // Stops once enCok distinct texts have been seen. The raw value kept for a text is the one
    // from the first row that showed it.
    for (int s = 0; s < satirlar && gorulen.size() < enCok; ++s) {
        const QModelIndex hucre = kaynak->index(s, sutun);
        const QString metin = hucre.data(Qt::DisplayRole).toString();
        if (!gorulen.contains(metin))
            gorulen.insert(metin, hucre.data(HamDegerRolu));
    }
    QStringList degerler = gorulen.keys();
    std::sort(degerler.begin(), degerler.end(), [&](const QString& a, const QString& b) {
        return HamKucukMu(gorulen.value(a), gorulen.value(b));
    });
    return degerler;
}

bool IzgaraFiltresi::filterAcceptsRow(int kaynakSatir, const QModelIndex& kaynakUst) const {
    for (auto it = filtreler_.cbegin(); it != filtreler_.cend(); ++it) {
        const QString metin =
            sourceModel()->index(kaynakSatir, it.key(), kaynakUst).data(Qt::DisplayRole).toString();
        // A set that is present but empty rejects every row. No set at all means the column has no
        // value filter.
        if (it->degerler && !it->degerler->contains(metin))
            return false;
        if (!it->metin.isEmpty() && !KucukHarf(metin).contains(it->metin))
            return false;
    }
    return true;
}

bool IzgaraFiltresi::lessThan(const QModelIndex& sol, const QModelIndex& sag) const {
    return HamKucukMu(sol.data(HamDegerRolu), sag.data(HamDegerRolu));
}

void IzgaraFiltresi::yenile() {
    // One reset for the whole change: row-by-row signals would make every
    // listener rebuild once per removed range.
    invalidate();
    emit filtreDegisti();
}

} // namespace kt
