#pragma once

#include "stoksatiri.h"
#include "toptablomodeli.h"

#include <QDate>
#include <QSet>

// The stock grid of the transfer-out screen: a running number, a check box
// that selects the roll for the transfer, and the roll's fields.
class StokCikisModeli : public TopTabloModeli<StokSatiri> {
public:
    enum Sutun {
        Num,
        Sec,
        Barkod,
        TopNo,
        Metraj,
        Musteri,
        Data1,
        Data6 = Data1 + 5,
        MakNo,
        Islem,
        Kg,
        Tarih,
        Saat
    };
    // The two right-click entries: by customer or by the first free field.
    enum class Alan { Musteri, Data1 };

    explicit StokCikisModeli(const std::array<QString, 6>& dataBasliklari, QObject* ust = nullptr);

    // Shows the rolls, none selected.
    void yukle(QList<StokSatiri> satirlar);

    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& hucre, const QVariant& deger, int rol) override;
    Qt::ItemFlags flags(const QModelIndex& hucre) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    bool seciliMi(int satir) const;
    void sec(int satir, bool secili);
    // Exactly the rows of that customer / that date.
    void musteriyeGoreSec(const QString& musteri);
    void tariheGoreSec(const QDate& tarih);
    // Adds or removes every row whose field equals the value.
    void ekle(Alan alan, const QString& deger);
    void cikar(Alan alan, const QString& deger);

    int seciliSayisi() const { return int(secili_.size()); }
    // The selected rows' Ids in grid order.
    QList<qint64> seciliIdler() const;
    static QString alanDegeri(const StokSatiri& r, Alan alan);

protected:
    QVariant hamDeger(const StokSatiri& r, int sutun) const override;

private:
    void hepsiniYenile();
    template <typename Kosul> void secimiKur(Kosul kosul);

    QSet<qint64> secili_;
};
