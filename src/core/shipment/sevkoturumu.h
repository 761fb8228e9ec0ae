#pragma once

#include "sevkkaydi.h"
#include "sevklistesi.h"

#include <QList>
#include <QString>
#include <optional>

struct UygulamaBaglami;

// What the screen does after a save. Failures and notices have gone out
// (logged, queued) by then; the screen only follows this.
struct SevkKayitGorunumu {
    enum class Durum {
        Kaydedildi,       // stored: show the counters, clear the last read, close
        MusteriSecilmedi, // the customer warning; the save may be pressed again
        Kaydedilmedi,     // told already; the save may be pressed again
        NumaraAlindi,     // show the new number and the warning uyari; the save may be
                          // pressed again
    };
    Durum durum = Durum::Kaydedilmedi;
    // Rolls (numbers) now left out because another station shipped them:
    // their rows are drawn marked and the totals again.
    QList<int> isaretliler;
    QString uyari;
};

// The state of the one shipment the screen builds: its lists, whether a roll
// barcode was read, the number a packing list went out under, whether it was
// stored and today's count of shipments. The screen shows it; the rules about
// it live here.
class SevkOturumu {
public:
    inline static const QString NumaraDegistiBasligi = QStringLiteral("SEVK NO DEĞİŞTİ");

    SevkListesi& liste() { return liste_; }
    const SevkListesi& liste() const { return liste_; }

    // A barcode of a roll's length reached the look-up.
    void okundu() { okundu_ = true; }
    // Closing must ask first: a roll was read and the shipment is not stored.
    bool kapatmadanSorulmali() const { return okundu_ && !kaydedildi_; }
    void kaydedildi() { kaydedildi_ = true; }
    bool kaydedildiMi() const { return kaydedildi_; }
    // Shipments saved today on this station ([Sevk] SevkSay).
    int gunlukSayi() const { return gunluk_; }
    void setGunlukSayi(int sayi) { gunluk_ = sayi; }

    // A packing list went out under that number.
    void yazildi(qint64 sevkNo);
    // Another station took the number: returns the number the operator knew
    // (the printed one, else the counter). After a printed list the save waits
    // for a new print.
    qint64 numaraAlindi(qint64 sayac);
    bool yenidenYazdirilmali() const { return yenidenYazdir_; }

    // The save's input: the included rolls and their totals as the screen
    // shows them.
    SevkGirdisi girdi(const QString& musteri, const QString& kim, qint64 sayac) const;

    // Takes the outcome of the save of girdi: stored, the counters move on in
    // the context and the settings file; rolls shipped elsewhere are left out;
    // a number another station took becomes the context's. Every failure and
    // notice goes out here.
    SevkKayitGorunumu kayitSonucu(const SevkKayitSonucu& s, const SevkGirdisi& girdi,
                                  UygulamaBaglami& baglam);

private:
    SevkListesi liste_;
    bool okundu_ = false;
    bool kaydedildi_ = false;
    int gunluk_ = 0;
    std::optional<qint64> yazdirilanNo_;
    bool yenidenYazdir_ = false;
};
