#pragma once

#include <QByteArray>
#include <QString>

namespace kt {

// Builds a BIFF8 record stream in memory: records are opened, filled with
// little-endian fields and closed, which sets their length.
class BiffYazici {
public:
    // The most data one record may carry; longer data goes on in CONTINUE records.
    static constexpr qsizetype EnBuyukVeri = 8224;

    explicit BiffYazici(qsizetype tahminiBoy = 0);

    void kayitBaslat(quint16 tur);
    void kayitBitir();
    // Room left in the open record.
    qsizetype kayitBoslugu() const { return EnBuyukVeri - (veri_.size() - kayitBasi_ - 4); }
    // Where the open record's header starts.
    qsizetype kayitBasi() const { return kayitBasi_; }
    qsizetype konum() const { return veri_.size(); }

    void u8(quint8 deger) { veri_.append(char(deger)); }
    void u16(quint16 deger);
    void u32(quint32 deger);
    void f64(double deger);
    void sifirlar(qsizetype adet) { veri_.append(adet, '\0'); }
    // Characters [bas, bas + adet) as one byte each (all must be below U+0100).
    void metin8(const QString& metin, qsizetype bas, qsizetype adet);
    // Characters [bas, bas + adet) as UTF-16LE.
    void metin16(const QString& metin, qsizetype bas, qsizetype adet);

    // Overwrites four bytes written earlier (stream offsets known only later).
    void u32Yerlestir(qsizetype konum, quint32 deger);
    const QByteArray& veri() const { return veri_; }

private:
    QByteArray veri_;
    qsizetype kayitBasi_ = -1;
};

} // namespace kt
