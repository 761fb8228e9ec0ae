#include "gunluktopmodeli.h"

#include "etiketsiztoplar.h"

#include <QColor>

GunlukTopModeli::GunlukTopModeli(QObject* ust)
    : KayitTabloModeli({QStringLiteral("Top No"), QStringLiteral("Müşteri"), QString(), QString(),
                        QString(), QStringLiteral("Metraj (mt.)"), QStringLiteral("Agırlık (Kg.)"),
                        QStringLiteral("Saat")},
                       Bicim{.siraNo = false, .bosSatir = true}, ust) {}

void GunlukTopModeli::setAlanBasliklari(const std::array<QString, 3>& basliklar) {
    for (int i = 0; i < 3; ++i)
        setBaslik(Alan1 + i, basliklar[std::size_t(i)]);
}

void GunlukTopModeli::setEtiketsizler(const EtiketsizToplar* etiketsizler) {
    etiketsizler_ = etiketsizler;
    connect(etiketsizler_, &EtiketsizToplar::degisti, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

QString GunlukTopModeli::etiketHatasi(int satir) const {
    const GunlukTop* t = kayit(satir);
    return t && etiketsizler_ ? etiketsizler_->neden(t->id, t->barkod) : QString();
}

QVariant GunlukTopModeli::data(const QModelIndex& hucre, int rol) const {
    if (rol == Qt::BackgroundRole || rol == Qt::ToolTipRole) {
        const QString neden = etiketHatasi(hucre.row());
        if (neden.isEmpty())
            return {};
        return rol == Qt::ToolTipRole ? QVariant(neden) : QVariant(QColor(255, 170, 170));
    }
    return KayitTabloModeli::data(hucre, rol);
}

QVariant GunlukTopModeli::deger(const GunlukTop& t, int sutun) const {
    switch (sutun) {
    case TopNo:
        return t.topNo;
    case Musteri:
        return t.musteri;
    case Alan1:
    case Alan2:
    case Alan3:
        return t.alanlar[std::size_t(sutun - Alan1)];
    case Metraj:
        return QString::number(t.metraj, 'f', 2);
    case Kg:
        return QString::number(t.kg, 'f', 2);
    case Saat:
        return t.saat;
    default:
        return {};
    }
}

QVariant GunlukTopModeli::hamDeger(const GunlukTop& t, int sutun) const {
    switch (sutun) {
    case TopNo:
        return t.topNo.toLongLong();
    case Metraj:
        return t.metraj;
    case Kg:
        return t.kg;
    default:
        return deger(t, sutun);
    }
}
