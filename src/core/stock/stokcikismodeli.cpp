#include "stokcikismodeli.h"

#include <QColor>

namespace {

const QColor AcikTuruncu(255, 218, 170);

} // namespace

StokCikisModeli::StokCikisModeli(const std::array<QString, 6>& dataBasliklari, QObject* ust)
    : TopTabloModeli(TopSutunlari::aktarim(dataBasliklari, true), ust) {}

void StokCikisModeli::yukle(QList<StokSatiri> satirlar) {
    secili_.clear();
    setKayitlar(std::move(satirlar));
}

QVariant StokCikisModeli::data(const QModelIndex& hucre, int rol) const {
    const StokSatiri* r = kayit(hucre.row());
    if (!r)
        return {};
    if (rol == Qt::BackgroundRole)
        return secili_.contains(r->id) ? QVariant(AcikTuruncu) : QVariant();
    if (hucre.column() == Sec && rol == Qt::CheckStateRole)
        return secili_.contains(r->id) ? Qt::Checked : Qt::Unchecked;
    if (hucre.column() == Num && (rol == Qt::DisplayRole || rol == kt::HamDegerRolu))
        return hucre.row() + 1;
    return TopTabloModeli::data(hucre, rol);
}

bool StokCikisModeli::setData(const QModelIndex& hucre, const QVariant& deger, int rol) {
    if (hucre.column() != Sec || rol != Qt::CheckStateRole || !kayit(hucre.row()))
        return false;
    sec(hucre.row(), deger.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags StokCikisModeli::flags(const QModelIndex& hucre) const {
    Qt::ItemFlags f = TopTabloModeli::flags(hucre);
    if (hucre.column() == Sec)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant StokCikisModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon == Qt::Horizontal && bolum == Sec && rol == Qt::DisplayRole)
        return kayitlar().size() > 1 ? QStringLiteral("Seç") : QStringLiteral("X");
    return TopTabloModeli::headerData(bolum, yon, rol);
}

bool StokCikisModeli::seciliMi(int satir) const {
    const StokSatiri* r = kayit(satir);
    return r && secili_.contains(r->id);
}

void StokCikisModeli::sec(int satir, bool secili) {
    const StokSatiri* r = kayit(satir);
    if (!r || secili_.contains(r->id) == secili)
        return;
    if (secili)
        secili_.insert(r->id);
    else
        secili_.remove(r->id);
    emit dataChanged(index(satir, 0), index(satir, columnCount() - 1));
}

template <typename Kosul> void StokCikisModeli::secimiKur(Kosul kosul) {
    for (const StokSatiri& r : kayitlar()) {
        const std::optional<bool> yeni = kosul(r);
        if (!yeni)
            continue;
        if (*yeni)
            secili_.insert(r.id);
        else
            secili_.remove(r.id);
    }
    hepsiniYenile();
}

void StokCikisModeli::musteriyeGoreSec(const QString& musteri) {
    secimiKur([&](const StokSatiri& r) { return std::optional(r.musteri() == musteri); });
}

void StokCikisModeli::tariheGoreSec(const QDate& tarih) {
    const QString metin = tarih.toString(QStringLiteral("dd.MM.yyyy"));
    secimiKur([&](const StokSatiri& r) {
        return std::optional(deger(r, Tarih).toString().contains(metin));
    });
}

void StokCikisModeli::ekle(Alan alan, const QString& deger) {
    secimiKur([&](const StokSatiri& r) {
        return alanDegeri(r, alan) == deger ? std::optional(true) : std::nullopt;
    });
}

void StokCikisModeli::cikar(Alan alan, const QString& deger) {
    secimiKur([&](const StokSatiri& r) {
        return alanDegeri(r, alan) == deger ? std::optional(false) : std::nullopt;
    });
}

QList<qint64> StokCikisModeli::seciliIdler() const {
    QList<qint64> idler;
    for (const StokSatiri& r : kayitlar())
        if (secili_.contains(r.id))
            idler << r.id;
    return idler;
}

QString StokCikisModeli::alanDegeri(const StokSatiri& r, Alan alan) {
    return r.metin(alan == Alan::Musteri ? TopAlani::Musteri : TopAlani::Data1);
}

void StokCikisModeli::hepsiniYenile() {
    if (!kayitlar().isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant StokCikisModeli::hamDeger(const StokSatiri& r, int sutun) const {
    if (sutun == Sec)
        return secili_.contains(r.id) ? QStringLiteral("Y") : QString();
    return TopTabloModeli::hamDeger(r, sutun);
}
