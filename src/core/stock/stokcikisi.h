#pragma once

#include <QList>
#include <QString>

class Veritabani;
struct AktarimSatiri;

// Hands rolls over to another installation: writes the transfer file with the
// chosen rolls and removes exactly those rows from stock.
class StokCikisi {
public:
    // dosyaYolu is the file the receiving side looks for ("Data/Stok.xml");
    // each transfer is also kept beside it under a name of its own.
    StokCikisi(Veritabani& vt, QString dosyaYolu);

    // The receiving side's file in a program folder: "Data/Stok.xml".
    static QString DosyaYolu(const QString& programKlasoru);

    // The rolls of these rows, in this order, go into a fresh file; each row is
    // then removed by its Id. Files and removal succeed together or not at all:
    // a failure leaves the stock untouched and no file behind. The database is
    // compacted afterwards (a failed compaction is logged only). Nothing
    // selected touches no file. Returns the number of rolls handed over.
    // Throws VeritabaniHatasi or VeriPaketiHatasi.
    int aktar(const QList<qint64>& idler);

    // The kept file of this transfer (empty when nothing was handed over).
    // A later transfer never overwrites or deletes it.
    const QString& saklananDosya() const { return saklanan_; }

private:
    int aktarVeSil(const QList<qint64>& idler);
    void sikistir();
    QString yeniSaklamaYolu(qsizetype sayi) const;
    void dosyalariYaz(const QList<AktarimSatiri>& satirlar);

    Veritabani& vt_;
    QString dosyaYolu_;
    QString saklanan_;
};
