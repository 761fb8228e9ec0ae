#pragma once

#include "core/db/veritabani.h"
#include "sevktopu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the screen hands to the save: the customer text, the totals texts as
// shown and the prepared list.
struct SevkGirdisi {
    QString musteri;
    QString topSayisi;
    QString kupon;
    QString metraj;
    QString kg;
    QString kim;
    QList<HazirTop> liste;
    // The station's counter: the number is never below it.
    qint64 sayac = 0;
    // The number on a packing list printed for this list: the shipment is
    // stored under it or not at all.
    std::optional<qint64> yazdirilanNo;
};

struct SevkKayitSonucu {
    enum class Durum {
        Kaydedildi,
        MusteriSecilmedi,
        // Rolls another station shipped meanwhile; nothing was stored.
        StoktaYok,
        VeritabaniHatasi,
        ArsivHatasi,
        // Another station stored a shipment under the printed number; nothing
        // was stored, sevkNo is the number the list must be printed with.
        NumaraAlindi,
    };
    Durum durum = Durum::Kaydedildi;
    qint64 sevkNo = 0;
    // Stored, but the archive copy did not take its name.
    bool arsivYerlesmedi = false;
    // The save marker could not be written (other stations did not wait) or
    // could not be removed (they wait on it): whatever the save's outcome.
    bool isaretYazilamadi = false;
    bool isaretSilinemedi = false;
    QStringList eksikBarkodlar;
    std::optional<VeritabaniHatasi> hata;
};

// Saves one shipment as one write transaction: number (the next number under
// the write lock, so two stations never share one), archive copy, header,
// ledger debit, details and the stock removal. Any failure leaves the database
// and the archive folder as they were; the archive gets its name only after
// the commit. The save marker stands while it runs.
class SevkKaydi {
public:
    SevkKaydi(const Veritabani& vt, QString programKlasoru, QString veritabaniKlasoru)
        : vt_(vt), programKlasoru_(std::move(programKlasoru)),
          veritabaniKlasoru_(std::move(veritabaniKlasoru)) {}

    SevkKayitSonucu kaydet(const SevkGirdisi& girdi) const;

private:
    SevkKayitSonucu isaretAltinda(const SevkGirdisi& girdi) const;
    // Inside the transaction: number, archive and rows; true when it may commit.
    bool islemIcinde(const SevkGirdisi& girdi, SevkKayitSonucu& s) const;
    // Writes everything; returns the barcodes no longer in stock.
    QStringList yaz(const SevkGirdisi& girdi, qint64 sevkNo) const;

    const Veritabani& vt_;
    QString programKlasoru_;
    QString veritabaniKlasoru_;
};
