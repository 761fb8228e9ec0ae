#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class Veritabani;

// A roll in stock as the shipment screen needs it.
struct StoktakiTop {
    QString musteri;
    double metraj = 0;
    double kg = 0;
    QString desen;   // Data1
    QString varyant; // Data2
};

struct MusteriBilgisi {
    QString adres;
    QString mail; // Vd
    QString birimFiyat;
};

// The shipment's header row, with the totals texts as the screen shows them.
struct SevkBasligi {
    QString firma;
    qint64 sevkNo = 0;
    QString topSayisi;
    QString kupon;
    QString metraj;
    QString kg;
    QString kim;
};

// The shipment statements, in both dialects, values bound.
class SevkDeposu {
public:
    explicit SevkDeposu(const Veritabani& vt) : vt_(vt) {}

    // Every statement below throws VeritabaniHatasi.

    // The one rule for the next shipment number, used by the login, the
    // shipment screen, the settings page and the save: the largest stored
    // SevkNo + 1 (2 on an empty table), never below taban (the station's
    // counter). Inside the save's write transaction no other station can take
    // it before the commit.
    qint64 siradakiSevkNo(qint64 taban) const;
    // The number the shipment screen opens with. On SQL Server a number that
    // moved past the counter may carry detail rows of a save that never got
    // its header; they go, so the new shipment starts clean.
    qint64 acilisSevkNo(qint64 sayac) const;
    QStringList aktifMusteriler() const;
    std::optional<MusteriBilgisi> musteriBul(const QString& ad) const;
    // The roll with that barcode and A1 = 0; nothing when it is not in stock.
    std::optional<StoktakiTop> topBul(const QString& barkod) const;

    void basligiYaz(const SevkBasligi& b) const;
    // Detail rows left under the number by a deleted shipment (SQLite).
    void detaylariTemizle(qint64 sevkNo) const;
    // The customer's unit price; nothing when the customer is not in Musteri.
    std::optional<double> birimFiyat(const QString& musteri) const;
    void cariYaz(const SevkBasligi& b, double fiyat, double tutar) const;
    void detayYaz(qint64 sevkNo, int sira, const QString& metraj, const QString& kupon,
                  const QString& kg, const QString& barkod, const QString& desen,
                  const QString& varyant) const;
    // Removes the roll from stock; returns how many rows went.
    int stoktanSil(const QString& barkod) const;
    // The barcodes of the rolls stored under the shipment number; nothing
    // when no shipment has that number.
    std::optional<QStringList> sevkBarkodlari(qint64 sevkNo) const;

    // Number text in the general format: 15 significant digits, no trailing zeros.
    static QString GenelSayi(double sayi);

private:
    void artikDetaylariSil(qint64 sevkNo) const;

    const Veritabani& vt_;
};
