#include "biffyazici.h"

#include "core/util/kucuksonlu.h"

#include <QtEndian>
#include <cstring>

namespace kt {

BiffYazici::BiffYazici(qsizetype tahminiBoy) {
    veri_.reserve(tahminiBoy);
}

void BiffYazici::kayitBaslat(quint16 tur) {
    kayitBasi_ = veri_.size();
    u16(tur);
    u16(0);
}

void BiffYazici::kayitBitir() {
    const auto uzunluk = quint16(veri_.size() - kayitBasi_ - 4);
    qToLittleEndian(uzunluk, veri_.data() + kayitBasi_ + 2);
}

void BiffYazici::u16(quint16 deger) {
    kt::KucukSonluEkle(veri_, deger);
}

void BiffYazici::u32(quint32 deger) {
    kt::KucukSonluEkle(veri_, deger);
}

void BiffYazici::f64(double deger) {
    quint64 bitler;
    std::memcpy(&bitler, &deger, sizeof bitler);
    kt::KucukSonluEkle(veri_, bitler);
}

void BiffYazici::metin8(const QString& metin, qsizetype bas, qsizetype adet) {
    const qsizetype eski = veri_.size();
    veri_.resize(eski + adet);
    char* hedef = veri_.data() + eski;
    const QChar* kaynak = metin.constData() + bas;
    for (qsizetype i = 0; i < adet; ++i)
        hedef[i] = char(kaynak[i].unicode());
}

void BiffYazici::metin16(const QString& metin, qsizetype bas, qsizetype adet) {
    const qsizetype eski = veri_.size();
    veri_.resize(eski + 2 * adet);
    qToLittleEndian<quint16>(metin.utf16() + bas, adet, veri_.data() + eski);
}

void BiffYazici::u32Yerlestir(qsizetype konum, quint32 deger) {
    qToLittleEndian(deger, veri_.data() + konum);
}

} // namespace kt
