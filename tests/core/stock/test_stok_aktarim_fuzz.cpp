#include "core/export/veripaketi.h"
#include "core/export/veripaketihatasi.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/stokgirisi.h"
#include "stokaktarimortami.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <random>

namespace {

// Pieces that steer mutants towards the reader's interesting paths.
const QByteArray Parcalar[] = {"<!DOCTYPE x [<!ENTITY e \"v\">]>",
                               "&e;",
                               "&#0;",
                               "&#x10FFFF;",
                               "<ROW Barkod=\"Z\"/>",
                               "<FIELD attrname=\"Barkod\" fieldtype=\"string\" WIDTH=\"30\"/>",
                               "\"",
                               "'",
                               "<",
                               ">",
                               "/>",
                               "</ROWDATA>",
                               "<![CDATA[",
                               "\xC3",
                               "\xFF\xFE",
                               "encoding=\"windows-1254\"",
                               "WIDTH=\"-1\"",
                               "Tarih=\"99.99.9999\"",
                               "TopNo=\"\"",
                               "Id=\"-5\"",
                               QByteArray(40, 'x'),
                               QByteArray(1, '\0')};

class Mutator {
public:
    explicit Mutator(quint32 tohum) : r_(tohum) {}

    QByteArray operator()(QByteArray v) {
        const int adim = 1 + int(r_() % 4);
        for (int i = 0; i < adim && !v.isEmpty(); ++i)
            degistir(v);
        return v;
    }

private:
    qsizetype yer(const QByteArray& v) { return qsizetype(r_() % quint32(v.size() + 1)); }

    void degistir(QByteArray& v) {
        const qsizetype i = yer(v);
        switch (r_() % 6) {
        case 0:
            if (i < v.size())
                v[i] = char(r_() % 256);
            break;
        case 1:
            v.insert(i, char(r_() % 256));
            break;
        case 2:
            v.remove(i, qsizetype(r_() % 16));
            break;
        case 3:
            v.truncate(i);
            break;
        case 4:
            v.insert(i, Parcalar[r_() % std::size(Parcalar)]);
            break;
        default:
            v.insert(i, v.mid(yer(v), qsizetype(r_() % 64)));
        }
    }

    std::mt19937 r_;
};

TEST(StokAktarimFuzz, MutatedFilesNeverCrashNorStorePartly) {
    // Raised by hand for a long run; CI stays within about two seconds.
    const int tur = qEnvironmentVariableIntValue("KT_FUZZ_TUR");
    const qint64 sureMs = tur > 0 ? std::numeric_limits<qint64>::max() : 2000;
    StokAktarimOrtami o;
    o.vt.calistir("PRAGMA synchronous=OFF");
    QList<AktarimSatiri> ornek{OrnekAktarim("F1"), OrnekAktarim("F2"), OrnekAktarim("F3", "")};
    ornek[1].musteri = "Çağ";
    const QByteArray tohumlar[] = {StokAktarimDosyasi::paketle(ornek).yaz(),
                                   StokAktarimDosyasi::paketle({OrnekAktarim("G")}).yaz()};
    Mutator mutator(20240305);
    QElapsedTimer saat;
    saat.start();
    int okunan = 0, alinan = 0, n = 0;
    for (; tur > 0 ? n < tur : saat.elapsed() < sureMs; ++n) {
        const QByteArray dosya = mutator(tohumlar[n % 2]);
        QList<AktarimSatiri> satirlar;
        try {
            satirlar = StokAktarimDosyasi::coz(VeriPaketi::oku(dosya));
        } catch (const VeriPaketiHatasi&) {
            continue;
        }
        ++okunan;
        try {
            const QList<StokGirisi::Sonuc> sonuc = StokGirisi(o.vt).al(satirlar);
            ASSERT_EQ(o.sayi(), sonuc.count(StokGirisi::Sonuc::Eklendi));
            ++alinan;
        } catch (const VeriPaketiHatasi&) {
            ASSERT_EQ(o.sayi(), 0) << "a refused file stored rows";
        }
        o.vt.calistir("delete from Stok");
    }
    std::printf("fuzz: %d files, %d read, %d taken in\n", n, okunan, alinan);
    EXPECT_GT(okunan, 0) << "the mutator never produced a readable file";
}

} // namespace
