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
    // then removed by its Id. The kept file is written under a temporary name
    // ("<kept>.yaziliyor") inside the transaction and gets its name, and
    // "Stok.xml" its copy, after the commit: a failure before the commit
    // leaves the stock untouched and no file behind. The database is
    // compacted afterwards (a failed compaction is logged only). Nothing
    // selected touches no file. Returns the number of rolls handed over.
    // Throws VeritabaniHatasi or VeriPaketiHatasi.
    int aktar(const QList<qint64>& idler);

    // The kept file of this transfer (empty when nothing was handed over).
    // A later transfer never overwrites or deletes it.
    const QString& saklananDosya() const { return saklanan_; }

    // What a transfer that died left, at start-up and before a transfer: a
    // "<kept>.yaziliyor" gets its name (and becomes "Stok.xml" when that is
    // missing) unless every roll it lists is still in stock or shipped (the
    // transfer never committed); then it is removed, with any half-written
    // copy of it (and, at a start, of "Stok.xml"). A file that cannot be read
    // stays. Each is logged. Takes the write lock, so no live transfer is
    // between its file and its commit. Throws VeritabaniHatasi; the files then
    // stay.
    static void yarimKalanlariBitir(Veritabani& vt, const QString& dosyaYolu);

private:
    int aktarVeSil(const QList<qint64>& idler);
    void sikistir();
    QString yeniSaklamaYolu(qsizetype sayi) const;
    // Inside the write transaction of the caller.
    static void yarimKalanlariBitirKilitte(Veritabani& vt, const QString& dosyaYolu);
    // The kept file takes its name and the receiving side's file its rolls.
    void yerlestir(const QString& gecici, const QList<AktarimSatiri>& satirlar);

    Veritabani& vt_;
    QString dosyaYolu_;
    QString saklanan_;
};
