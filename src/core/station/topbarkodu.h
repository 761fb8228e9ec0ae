#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

struct Ayarlar;

// How the station numbers rolls and composes their barcodes, taken from the
// settings once: unique mode ([Sistem] BarkodTekil on) numbers over all of
// Stok and prefixes the machine number; bound mode numbers per value of the
// bound label field and builds the barcode from that value.
struct BarkodAyari {
    bool tekil = true;
    // Bound mode only: the label field (1..6) whose [Panel] name equals
    // [Sistem] BarIndexStr; nothing when no name is equal.
    std::optional<int> bagliAlan;
    int makinaNo = 1;

    static BarkodAyari ayarlardan(const Ayarlar& ayarlar);
    // The field the roll number query and the checks use: bound mode with a bound field.
    std::optional<int> kullanilanAlan() const { return tekil ? std::nullopt : bagliAlan; }
};

// The first label field (1..6) whose name equals barIndexStr exactly (case and
// spaces matter); nothing when none does.
std::optional<int> BagliAlanBul(const QString& barIndexStr, const std::array<QString, 6>& sol);

// Unique mode: machine number followed by MMddhhmmss local time, e.g. machine 1
// on 28 March 17:06:32 gives "10328170632".
QString TekilBarkod(int makinaNo, const QDateTime& zaman);

// Bound mode: the trimmed value followed by the roll number text padded with
// "0" on the left to a total of 12 characters ("4711" + "35" = "471100000035");
// a value of 12 or more characters gets the roll number unpadded.
QString BagliBarkod(const QString& alanDegeri, const QString& topNoMetni);

// The one length the shipment screen reads a roll barcode at: 11 in unique
// mode (a machine number of one digit), 12 in bound mode.
int OkunanBarkodUzunlugu(bool tekil);

// The roll barcode in the configured mode. alanlar are the label field texts
// 1..6 as typed; in bound mode without a bound field label field 1 is used.
QString TopBarkodu(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                   const QString& topNoMetni, const QDateTime& zaman);
