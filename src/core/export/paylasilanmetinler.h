#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace kt {

class BiffYazici;

// The workbook's shared string table (SST): every distinct cell text once,
// cells refer to it by position.
class PaylasilanMetinler {
public:
    // Position of the text in the table, adding it on first use; counts each use.
    quint32 kullan(const QString& metin);
    qsizetype farkliSayisi() const { return metinler_.size(); }

    // The SST record with the CONTINUE records it needs, then its EXTSST index.
    void yaz(BiffYazici& biff) const;

private:
    struct Kova {
        quint32 konum;    // stream offset of the bucket's first string
        quint16 kayitIci; // its offset within the record, header included
    };

    void karakterleriYaz(BiffYazici& biff, const QString& metin, bool genis) const;
    static void devamKaydiAc(BiffYazici& biff);
    static void extsstYaz(BiffYazici& biff, quint16 kovaBoyu, const QList<Kova>& kovalar);

    QHash<QString, quint32> siralar_;
    QList<QString> metinler_;
    quint32 kullanimSayisi_ = 0;
};

} // namespace kt
