#include "paylasilanmetinler.h"

#include "biffyazici.h"

#include <algorithm>

namespace kt {

namespace {

constexpr quint16 SstKaydi = 0x00FC;
constexpr quint16 ContinueKaydi = 0x003C;
constexpr quint16 ExtsstKaydi = 0x00FF;
constexpr qsizetype MetinBasligi = 3; // character count and option flags
// EXTSST keeps at most this many buckets; they grow when there are more strings.
constexpr qsizetype EnFazlaKova = 128;
constexpr qsizetype EnKucukKova = 8;

// Texts that fit in Latin-1 are stored one byte per character.
bool genisMi(const QString& metin) {
    return std::any_of(metin.cbegin(), metin.cend(), [](QChar c) { return c.unicode() > 0xFF; });
}

} // namespace

quint32 PaylasilanMetinler::kullan(const QString& metin) {
    ++kullanimSayisi_;
    const qsizetype onceki = siralar_.size();
    quint32& sira = siralar_[metin];
    if (siralar_.size() != onceki) {
        sira = quint32(metinler_.size());
        metinler_.append(metin);
    }
    return sira;
}

void PaylasilanMetinler::yaz(BiffYazici& biff) const {
    const auto kovaBoyu = quint16(std::clamp((metinler_.size() + EnFazlaKova - 1) / EnFazlaKova,
                                             EnKucukKova, qsizetype(0xFFFF)));
    QList<Kova> kovalar;
    biff.kayitBaslat(SstKaydi);
    biff.u32(kullanimSayisi_);
    biff.u32(quint32(metinler_.size()));
    for (qsizetype i = 0; i < metinler_.size(); ++i) {
        const QString& metin = metinler_[i];
        const bool genis = genisMi(metin);
        // A string's header is never split between records.
        if (biff.kayitBoslugu() < MetinBasligi)
            devamKaydiAc(biff);
        if (i % kovaBoyu == 0)
            kovalar.append({quint32(biff.konum()), quint16(biff.konum() - biff.kayitBasi())});
        biff.u16(quint16(metin.size()));
        biff.u8(genis ? 1 : 0);
        karakterleriYaz(biff, metin, genis);
    }
    biff.kayitBitir();
    extsstYaz(biff, kovaBoyu, kovalar);
}

// Characters run on into CONTINUE records, which then start with the option
// byte again; a UTF-16 character is never cut in half.
void PaylasilanMetinler::karakterleriYaz(BiffYazici& biff, const QString& metin, bool genis) const {
    const qsizetype karakterBoyu = genis ? 2 : 1;
    qsizetype yazilan = 0;
    while (yazilan < metin.size()) {
        const qsizetype sigan = biff.kayitBoslugu() / karakterBoyu;
        if (sigan == 0) {
            devamKaydiAc(biff);
            biff.u8(genis ? 1 : 0);
            continue;
        }
        const qsizetype adet = std::min(sigan, metin.size() - yazilan);
        if (genis)
            biff.metin16(metin, yazilan, adet);
        else
            biff.metin8(metin, yazilan, adet);
        yazilan += adet;
    }
}

void PaylasilanMetinler::devamKaydiAc(BiffYazici& biff) {
    biff.kayitBitir();
    biff.kayitBaslat(ContinueKaydi);
}

void PaylasilanMetinler::extsstYaz(BiffYazici& biff, quint16 kovaBoyu, const QList<Kova>& kovalar) {
    biff.kayitBaslat(ExtsstKaydi);
    biff.u16(kovaBoyu);
    for (const Kova& kova : kovalar) {
        biff.u32(kova.konum);
        biff.u16(kova.kayitIci);
        biff.u16(0);
    }
    biff.kayitBitir();
}

} // namespace kt
