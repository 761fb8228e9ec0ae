#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace kt {

// Writes a Compound File (OLE2, version 3, 512-byte sectors) holding one
// stream, as Office 97-2003 documents are stored. Streams under 4096 bytes go
// into the mini stream; big streams get as many FAT and DIFAT sectors as they need.
class BilesikDosyaYazici {
public:
    // Stream sizes are 32-bit fields; readers take them as signed.
    static constexpr qsizetype EnBuyukAkis = 0x7FFFF000;

    // Write errors stay on the device (QSaveFile reports them at commit).
    static void yaz(QIODevice& cihaz, const QString& akisAdi, const QByteArray& akis);
};

} // namespace kt
