#include "bilesikdosyayazici.h"

#include "core/util/kucuksonlu.h"

#include <QIODevice>
#include <QList>
#include <QtEndian>

namespace kt {

namespace {

constexpr quint32 SektorBoyu = 512;
constexpr quint32 MiniSektorBoyu = 64;
constexpr quint32 MiniAkisSiniri = 4096;
constexpr quint32 SektordekiNumara = SektorBoyu / 4;
constexpr quint32 BasliktakiFatNumarasi = 109;
constexpr quint32 DifatSektorundekiNumara = SektordekiNumara - 1; // last one links on

constexpr quint32 BosSektor = 0xFFFFFFFF;
constexpr quint32 ZincirSonu = 0xFFFFFFFE;
constexpr quint32 FatIsareti = 0xFFFFFFFD;
constexpr quint32 DifatIsareti = 0xFFFFFFFC;
constexpr quint32 KardesYok = 0xFFFFFFFF;

constexpr quint8 AkisGirdisi = 2;
constexpr quint8 KokGirdisi = 5;
constexpr quint8 Siyah = 1;
constexpr qsizetype DizinGirdisiBoyu = 128;

quint32 yukariBol(quint64 pay, quint64 payda) {
    return quint32((pay + payda - 1) / payda);
}

// Sector numbers of each part, in the order they follow the header:
// data (the stream, or the mini stream holding it), mini FAT, directory, FAT, DIFAT.
struct Yerlesim {
    bool mini = false;
    quint32 miniSektor = 0;
    quint32 veriSektoru = 0;
    quint32 miniFatSektoru = 0;
    quint32 fatSektoru = 0;
    quint32 difatSektoru = 0;

    quint32 miniFatBasi() const { return veriSektoru; }
    quint32 dizinBasi() const { return miniFatBasi() + miniFatSektoru; }
    quint32 fatBasi() const { return dizinBasi() + 1; }
    quint32 difatBasi() const { return fatBasi() + fatSektoru; }
    quint32 toplam() const { return difatBasi() + difatSektoru; }
};

Yerlesim yerlesimHesapla(quint64 akisBoyu) {
    Yerlesim y;
    y.mini = akisBoyu < MiniAkisSiniri;
    if (y.mini) {
        y.miniSektor = yukariBol(akisBoyu, MiniSektorBoyu);
        y.veriSektoru = yukariBol(quint64(y.miniSektor) * MiniSektorBoyu, SektorBoyu);
        y.miniFatSektoru = yukariBol(y.miniSektor, SektordekiNumara);
    } else {
        y.veriSektoru = yukariBol(akisBoyu, SektorBoyu);
    }
    // The FAT also numbers its own and the DIFAT's sectors: grow both until they cover themselves.
    y.fatSektoru = 1;
    for (;;) {
        const quint32 fat = yukariBol(y.toplam(), SektordekiNumara);
        const quint32 difat = fat > BasliktakiFatNumarasi
                                  ? yukariBol(fat - BasliktakiFatNumarasi, DifatSektorundekiNumara)
                                  : 0;
        if (fat == y.fatSektoru && difat == y.difatSektoru)
            return y;
        y.fatSektoru = fat;
        y.difatSektoru = difat;
    }
}

void zincirKur(QList<quint32>& tablo, quint32 bas, quint32 adet) {
    for (quint32 i = 0; i < adet; ++i)
        tablo[bas + i] = i + 1 < adet ? bas + i + 1 : ZincirSonu;
}

void isaretle(QList<quint32>& tablo, quint32 bas, quint32 adet, quint32 isaret) {
    for (quint32 i = 0; i < adet; ++i)
        tablo[bas + i] = isaret;
}

QByteArray sayilar(const QList<quint32>& tablo) {
    QByteArray veri;
    veri.reserve(tablo.size() * 4);
    for (quint32 numara : tablo)
        kt::KucukSonluEkle<quint32>(veri, numara);
    return veri;
}

QByteArray baslik(const Yerlesim& y) {
    QByteArray veri = QByteArray::fromHex("D0CF11E0A1B11AE1");
    veri.append(16, '\0');                     // class id
    kt::KucukSonluEkle<quint16>(veri, 0x003E); // minor version
    kt::KucukSonluEkle<quint16>(veri, 0x0003); // major version: 512-byte sectors
    kt::KucukSonluEkle<quint16>(veri, 0xFFFE); // little-endian
    kt::KucukSonluEkle<quint16>(veri, 9);      // sector size 2^9
    kt::KucukSonluEkle<quint16>(veri, 6);      // mini sector size 2^6
    veri.append(6, '\0');
    kt::KucukSonluEkle<quint32>(veri, 0); // directory sector count: always 0 in version 3
    kt::KucukSonluEkle<quint32>(veri, y.fatSektoru);
    kt::KucukSonluEkle<quint32>(veri, y.dizinBasi());
    kt::KucukSonluEkle<quint32>(veri, 0); // transaction signature
    kt::KucukSonluEkle<quint32>(veri, MiniAkisSiniri);
    kt::KucukSonluEkle<quint32>(veri, y.miniFatSektoru ? y.miniFatBasi() : ZincirSonu);
    kt::KucukSonluEkle<quint32>(veri, y.miniFatSektoru);
    kt::KucukSonluEkle<quint32>(veri, y.difatSektoru ? y.difatBasi() : ZincirSonu);
    kt::KucukSonluEkle<quint32>(veri, y.difatSektoru);
    for (quint32 i = 0; i < BasliktakiFatNumarasi; ++i)
        kt::KucukSonluEkle<quint32>(veri, i < y.fatSektoru ? y.fatBasi() + i : BosSektor);
    return veri;
}

void dizinGirdisi(QByteArray& veri, const QString& ad, quint8 tur, quint32 cocuk, quint32 bas,
                  quint32 boy) {
    const qsizetype girdiBasi = veri.size();
    const QString kisaAd = ad.left(31);
    for (QChar c : kisaAd)
        kt::KucukSonluEkle<quint16>(veri, c.unicode());
    veri.append(64 - 2 * kisaAd.size(), '\0');
    kt::KucukSonluEkle<quint16>(veri, kisaAd.isEmpty() ? 0 : quint16(2 * (kisaAd.size() + 1)));
    veri.append(char(tur));
    veri.append(char(tur ? Siyah : 0));
    kt::KucukSonluEkle<quint32>(veri, KardesYok); // left sibling
    kt::KucukSonluEkle<quint32>(veri, KardesYok); // right sibling
    kt::KucukSonluEkle<quint32>(veri, cocuk);
    veri.append(16 + 4 + 8 + 8, '\0'); // class id, state bits, creation and change times
    kt::KucukSonluEkle<quint32>(veri, bas);
    kt::KucukSonluEkle<quint32>(veri, boy);
    kt::KucukSonluEkle<quint32>(veri, 0); // high half of the size
    Q_ASSERT(veri.size() - girdiBasi == DizinGirdisiBoyu);
}

QByteArray dizin(const Yerlesim& y, const QString& akisAdi, quint32 akisBoyu) {
    QByteArray veri;
    const bool miniVar = y.miniSektor > 0;
    dizinGirdisi(veri, QStringLiteral("Root Entry"), KokGirdisi, 1, miniVar ? 0 : ZincirSonu,
                 y.miniSektor * MiniSektorBoyu);
    dizinGirdisi(veri, akisAdi, AkisGirdisi, KardesYok, akisBoyu > 0 ? 0 : ZincirSonu, akisBoyu);
    while (veri.size() < SektorBoyu)
        dizinGirdisi(veri, QString(), 0, KardesYok, 0, 0);
    return veri;
}

QList<quint32> fatTablosu(const Yerlesim& y) {
    QList<quint32> fat(qsizetype(y.fatSektoru) * SektordekiNumara, BosSektor);
    zincirKur(fat, 0, y.veriSektoru);
    zincirKur(fat, y.miniFatBasi(), y.miniFatSektoru);
    zincirKur(fat, y.dizinBasi(), 1);
    isaretle(fat, y.fatBasi(), y.fatSektoru, FatIsareti);
    isaretle(fat, y.difatBasi(), y.difatSektoru, DifatIsareti);
    return fat;
}

QList<quint32> miniFatTablosu(const Yerlesim& y) {
    QList<quint32> miniFat(qsizetype(y.miniFatSektoru) * SektordekiNumara, BosSektor);
    zincirKur(miniFat, 0, y.miniSektor);
    return miniFat;
}

// FAT sector numbers past the header's 109, 127 per sector, each sector linking to the next.
QList<quint32> difatTablosu(const Yerlesim& y) {
    QList<quint32> difat;
    for (quint32 s = 0; s < y.difatSektoru; ++s) {
        for (quint32 i = 0; i < DifatSektorundekiNumara; ++i) {
            const quint32 fatSirasi = BasliktakiFatNumarasi + s * DifatSektorundekiNumara + i;
            difat.append(fatSirasi < y.fatSektoru ? y.fatBasi() + fatSirasi : BosSektor);
        }
        difat.append(s + 1 < y.difatSektoru ? y.difatBasi() + s + 1 : ZincirSonu);
    }
    return difat;
}

} // namespace

void BilesikDosyaYazici::yaz(QIODevice& cihaz, const QString& akisAdi, const QByteArray& akis) {
    Q_ASSERT(akis.size() <= EnBuyukAkis);
    const Yerlesim y = yerlesimHesapla(quint64(akis.size()));
    cihaz.write(baslik(y));
    cihaz.write(akis);
    cihaz.write(QByteArray(qsizetype(y.veriSektoru) * SektorBoyu - akis.size(), '\0'));
    cihaz.write(sayilar(miniFatTablosu(y)));
    cihaz.write(dizin(y, akisAdi, quint32(akis.size())));
    cihaz.write(sayilar(fatTablosu(y)));
    cihaz.write(sayilar(difatTablosu(y)));
}

} // namespace kt
