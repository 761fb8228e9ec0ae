#include "karistirici.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace kt {

namespace {

static_assert(sizeof(KaristirmaAlfabesi) == 65, "the alphabet has 64 characters");

// Bit i of a plain group goes to bit Permutasyon[i] of the scrambled group.
// Stored values depend on it: never change it.
constexpr std::array<int, 32> Permutasyon = {15, 21, 6,  18, 5,  2,  17, 14, 28, 29, 27,
                                             24, 8,  3,  30, 12, 31, 1,  7,  26, 25, 23,
                                             9,  10, 11, 4,  20, 13, 19, 0,  16, 22};

constexpr int GrupBayt = 4;
constexpr int GrupKarakter = 6;
constexpr int EnFazlaGrup = KaristirmaEnUzun / GrupBayt;

// Settings files are Windows-1254; the scrambled values hold the same bytes.
constexpr char Kodlama[] = "windows-1254";

quint32 Karistir32(quint32 duz) {
    quint32 sonuc = 0;
    for (int i = 0; i < 32; ++i) {
        if (duz & (quint32{1} << i))
            sonuc |= quint32{1} << Permutasyon[i];
    }
    return sonuc;
}

quint32 Coz32(quint32 karisik) {
    quint32 sonuc = 0;
    for (int i = 0; i < 32; ++i) {
        if (karisik & (quint32{1} << Permutasyon[i]))
            sonuc |= quint32{1} << i;
    }
    return sonuc;
}

// Position in the alphabet; anything else reads as its first character.
quint32 AlfabeDegeri(QChar c) {
    for (int i = 0; i < 64; ++i) {
        if (c == QLatin1Char(KaristirmaAlfabesi[i]))
            return quint32(i);
    }
    return 0;
}

} // namespace

QString Karistir(const QString& metin) {
    QStringEncoder kodlayici(Kodlama);
    const QByteArray tum = kodlayici.encode(metin);
    const QByteArray baytlar = tum.left(KaristirmaEnUzun);
    QString sonuc;
    sonuc.reserve((baytlar.size() + GrupBayt - 1) / GrupBayt * GrupKarakter);
    for (qsizetype g = 0; g < baytlar.size(); g += GrupBayt) {
        quint32 grup = 0;
        for (int b = 0; b < GrupBayt && g + b < baytlar.size(); ++b)
            grup |= quint32(quint8(baytlar[g + b])) << (8 * b);
        const quint32 karisik = Karistir32(grup);
        for (int k = 0; k < GrupKarakter; ++k)
            sonuc += QLatin1Char(KaristirmaAlfabesi[(karisik >> (6 * k)) & 63]);
    }
    return sonuc;
}

QString Coz(const QString& metin) {
    const QString girdi = metin.left(EnFazlaGrup * GrupKarakter);
    QByteArray baytlar;
    for (qsizetype g = 0; g < girdi.size(); g += GrupKarakter) {
        quint32 karisik = 0;
        for (int k = 0; k < GrupKarakter && g + k < girdi.size(); ++k) {
            const quint32 deger = AlfabeDegeri(girdi[g + k]);
            // The sixth character carries only the top two bits.
            karisik |= (k == GrupKarakter - 1 ? deger & 3 : deger) << (6 * k);
        }
        const quint32 grup = Coz32(karisik);
        for (int b = 0; b < GrupBayt; ++b) {
            const char bayt = char((grup >> (8 * b)) & 0xFF);
            if (bayt != 0)
                baytlar += bayt;
        }
    }
    QStringDecoder cozucu(Kodlama);
    return cozucu.decode(baytlar);
}

} // namespace kt
