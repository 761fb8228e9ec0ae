#pragma once

#include <QString>
#include <QtGlobal>

class Veritabani;

// The settings screen's statements: the roll counter it shows (the shipment
// number comes from the shipment's own rule) and the resets of
// its menu. Each reset is one transaction; the file is compacted afterwards.
// Failures throw VeritabaniHatasi.
class YonetimDeposu {
public:
    explicit YonetimDeposu(Veritabani& vt) : vt_(vt) {}

    qint64 siradakiTopNo() const;

    void stokSifirla();
    void sevkSifirla();
    void cariSifirla();
    // Every table except customers, patterns and users.
    void herseyiSifirla();
    // Compacts the SQLite file ("Data Düzenle").
    void duzenle();

    // Closes the connection and removes the SQLite file with its journal;
    // false when the file is still there.
    static bool dosyayiSil(Veritabani& vt, const QString& dosya);

private:
    void tablolariBosalt(const QStringList& tablolar);

    Veritabani& vt_;
};
