#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Veritabani;

// One place a roll with the asked barcode is (or went).
struct TopYeri {
    enum class Tur { Stokta, Sevkte, Aktarildi };
    Tur tur = Tur::Stokta;
    QString barkod;
    // In stock: where and when it was recorded.
    QString makNo;
    QString topNo;
    QString metraj;
    QString tarih; // dd.MM.yyyy
    QString saat;
    // Shipped: the shipment, its customer and the roll's coupons.
    QString sevkNo;
    QString musteri;
    QString kupon;
    // Sent out: the kept transfer file.
    QString dosya;
};

// "Top Sorgula": where a roll is. Read-only; the database part is two indexed
// look-ups by barcode (ix_Stok_Barkod, ix_DetaySevk_Barkod with the header by
// ix_Sevk_SevkNo). The kept transfer files are read only for a barcode the
// database does not know.
class TopSorgusu {
public:
    // aktarimDosyasi: the stock transfer file ("Data/Stok.xml"); its kept
    // copies sit beside it.
    TopSorgusu(const Veritabani& vt, QString aktarimDosyasi);

    // Every roll with that barcode (a bound-mode barcode may be on several),
    // in stock first, then shipped newest first, then kept transfer files
    // newest first. Throws VeritabaniHatasi.
    QList<TopYeri> sorgula(const QString& barkod) const;

    // The one-line answer for the operator.
    static QString Cevap(const QString& barkod, const QList<TopYeri>& yerler);

private:
    QList<TopYeri> stokta(const QString& barkod) const;
    QList<TopYeri> sevkte(const QString& barkod) const;
    QList<TopYeri> aktarilan(const QString& barkod) const;

    const Veritabani& vt_;
    QString aktarimDosyasi_;
};
