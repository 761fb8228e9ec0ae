#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

struct Ayarlar;

// The rules of the barcode field, shared by the keyboard and the serial reader.
namespace BarkodGirisi {

inline constexpr int EnCokKarakter = 13;
// The look-up takes at most this much of the field.
inline constexpr int KesmeBoyu = 15;

// A typed key is kept: digits, '.', backspace and Enter.
bool tusKabul(QChar c);
// The length of a roll barcode: 11 in unique mode, 12 in bound mode.
int uzunluk(bool tekil);
// A field text of exactly that length adds the roll without Enter.
bool kendiligindenEkle(const QString& metin, bool tekil);
// What a reader chunk leaves in the field: every byte but CR, LF and space.
// It replaces the field; chunks are not joined.
QString seriParca(const QByteArray& parca);

// Where the shipment screen's reader is: [Barcod] BarPort (its first five
// characters) "USB" is a keyboard reader, anything else a serial port "Com1".."Com9"
// (any other text is Com10), at 9600 baud with BarkodHiz, else 115200.
struct OkuyucuPortu {
    QString ad; // as the status bar shows it
    qint32 hiz = 0;
    bool klavye = false;
    QString cihaz; // the serial device; empty for a keyboard reader
};
OkuyucuPortu okuyucuPortu(const Ayarlar& ayarlar);

} // namespace BarkodGirisi
