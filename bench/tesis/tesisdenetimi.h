#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Veritabani;

// A broken invariant: its name and the rows concerned.
struct Ihlal {
    QString ad;
    QString aciklama;
    QStringList satirlar;
};

// The invariants of a plant day, checked on the database and the program
// folder's files. Between kills, while other processes write, only what a
// consistent read of the database shows is checked; at the end, with every
// process stopped, the files and what the processes reported as well.
class TesisDenetimi {
public:
    enum class Kapsam { Ara, Son };

    // What the processes reported: every roll recorded or taken in, the
    // "no label" marks the stations showed.
    struct Bilinen {
        QSet<QString> toplar;
        QSet<QString> isaretler;
    };

    TesisDenetimi(Veritabani& vt, QString klasor) : vt_(vt), klasor_(std::move(klasor)) {}

    // The stations' printed labels: the barcode of each, as often as printed.
    QStringList basilanEtiketler() const;

    QList<Ihlal> denetle(Kapsam kapsam, const Bilinen& bilinen) const;

private:
    void butunluk(QList<Ihlal>& ihlaller) const;
    void barkodlar(QList<Ihlal>& ihlaller) const;
    void sevkNumaralari(QList<Ihlal>& ihlaller) const;
    void sevkToplamlari(QList<Ihlal>& ihlaller) const;
    void cari(QList<Ihlal>& ihlaller) const;
    void musteriBakiyeleri(QList<Ihlal>& ihlaller) const;
    void arsiv(QList<Ihlal>& ihlaller) const;
    void yarimDosyalar(QList<Ihlal>& ihlaller) const;
    // Where the rolls are: barcodes in Stok, in DetaySevk and in the kept
    // transfer files, each as often as it is there.
    struct Yerler {
        QStringList stok;
        QStringList sevk;
        QStringList aktarilan;
        QStringList hepsi() const { return stok + sevk + aktarilan; }
    };
    void toplarinYeri(const QSet<QString>& bilinen, const Yerler& yerler,
                      const QStringList& etiketler, QList<Ihlal>& ihlaller) const;
    void etiketTekil(const QStringList& etiketler, QList<Ihlal>& ihlaller) const;
    void etiketlerinTopu(const QStringList& etiketler, const Yerler& yerler,
                         QList<Ihlal>& ihlaller) const;
    void topunEtiketi(const QStringList& etiketler, const Bilinen& bilinen, const Yerler& yerler,
                      QList<Ihlal>& ihlaller) const;

    // Barcodes of the rolls handed over in the kept transfer files.
    QStringList aktarilanToplar() const;
    // The "no label" marks the program keeps after a station is closed.
    QSet<QString> kaliciIsaretler() const;
    QStringList tekSutun(const QString& sorgu) const;

    Veritabani& vt_;
    QString klasor_;
};
