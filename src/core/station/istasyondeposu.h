#pragma once

#include "topbarkodu.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

class QSqlQuery;
class Veritabani;

// One roll as the station records it, with the texts as shown on the screen;
// the store trims what each database mode trims.
struct StokKaydi {
    QString metre; // metre text, e.g. "12.30"
    QString topNo; // roll number in decimal
    QString musteri;
    QString barkod;
    QString desenKod; // recorded in Islem
    std::array<QString, 6> alanlar;
    int makinaNo = 1;
    QString kg; // weight display text
    // Kim in SQL Server mode only (SQLite leaves it empty).
    QString kim;
    QDate tarih;
    QTime saat;
};

// A row of today's roll list.
struct GunlukTop {
    qint64 id = 0;
    QString topNo;
    QString musteri;
    std::array<QString, 3> alanlar; // Data1..Data3
    double metraj = 0;
    double kg = 0;
    QString saat;
    QString barkod;
};

// A roll that already carries a barcode: in stock, or shipped.
struct BarkodSahibi {
    bool sevkte = false; // found in DetaySevk
    QString parti;       // label field 1 (Data1)
    QString topNo;       // in stock only
    QString sevkNo;      // shipped only
    QString tarih;       // as stored, yyyy-mm-dd
};

// The station's statements on Stok and ListData, in both dialects, values bound.
class IstasyonDeposu {
public:
    explicit IstasyonDeposu(const Veritabani& vt) : vt_(vt) {}

    // ListData category of label field 1..6: "Data2".."Data7".
    static QString listeKategorisi(int alan);

    // Next roll number as text (see TopNumaralayici). Throws VeritabaniHatasi.
    QString siradakiTopNo(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                          bool kilitli = false) const;

    // Inserts one roll with one statement; returns its Id. Throws VeritabaniHatasi.
    qint64 ekle(const StokKaydi& kayit) const;

    // The roll in Stok, else in DetaySevk, whose barcode this is; meant for the
    // recording transaction. Throws VeritabaniHatasi.
    std::optional<BarkodSahibi> barkodSahibi(const QString& barkod) const;

    // Rolls of this machine recorded on that day, highest roll number first.
    QList<GunlukTop> gunlukToplar(int makinaNo, const QDate& gun) const;
    // Deletes the chosen row only and marks its log row, in one transaction;
    // false when it was already gone.
    bool topSil(qint64 id) const;
    // The roll of that row as recorded, its date and time included; nothing
    // when the row is gone. Throws VeritabaniHatasi.
    std::optional<StokKaydi> topOku(qint64 id) const;

    // Remembered values of label field 1..6, in the order stored.
    QStringList listeDegerleri(int alan) const;
    // Remembers a value for label field 1..6 unless a row with that B1 exists
    // (for any field). Returns true when it was added.
    bool listeyeEkle(int alan, const QString& deger) const;

    // Remembers the label fields' trimmed values (fields 1 and 2 always,
    // 3..6 when shown) that are not blank and not already in the field's
    // drop-down list. Returns per field the values added (the caller's lists
    // get them). Runs inside the caller's transaction when there is one.
    std::array<QStringList, 6> tusKayit(const std::array<QString, 6>& alanlar,
                                        const std::array<bool, 6>& gorunur,
                                        const std::array<QStringList, 6>& listeler) const;

    // The columns of a roll as recorded, in the order kayitOku reads them.
    static const QString KayitSutunlari;
    static StokKaydi kayitOku(const QSqlQuery& q);

private:
    const Veritabani& vt_;
};
