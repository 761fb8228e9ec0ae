// Database work of one "Yazdır" action (roll number, insert, commit) on a
// filled Stok table, with the program's indexes and on the same file with
// them dropped: bench_yazdir [rows...] (default 10000 1000000).
// A third figure runs with the disk syncs of the commit turned off: what is
// left is the statements' own work; the difference is the disk's flushes,
// which no index shortens. A plain timed loop that prints its figures; not a test.

#include "benchortami.h"
#include "istasyonortami.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTekrar = 30;

struct Sonuc {
    double ortanca = 0;
    double enAz = 0;
    double enCok = 0;
};

struct Kip {
    const char* ad;
    bool indeksli;
    bool senkron;
};
constexpr Kip kIndeksli{"indexes", true, true};
constexpr Kip kIndekssiz{"no-indexes", false, true};
constexpr Kip kSenkronsuz{"no-sync", true, false};

// kTekrar actions on a fresh copy of kaynak; exits when one is not recorded.
Sonuc eylemleriOlc(const QString& kaynak, bool bagli, const Kip& kip) {
    QTemporaryDir dizin;
    Veritabani vt;
    KopyaAc(vt, kaynak, dizin.filePath(QStringLiteral("KuponTakip.db")), kip.indeksli);
    if (!kip.senkron)
        vt.calistir(QStringLiteral("PRAGMA synchronous=OFF"));
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, vt, dizin.path());
    if (bagli) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = QStringLiteral("Parti No");
    }
    YakalayanYazici yazici;
    YazdirIslemi islem(b, yazici, TestSablonu, AdimliSaat());
    const std::vector<double> sureler = YazdirSureleri(islem, kTekrar);
    return {Ortanca(sureler), *std::min_element(sureler.begin(), sureler.end()),
            *std::max_element(sureler.begin(), sureler.end())};
}

Sonuc olcVeYaz(const QString& kaynak, qint64 satir, bool bagli, const Kip& kip) {
    const Sonuc s = eylemleriOlc(kaynak, bagli, kip);
    std::printf("yazdir rows=%-8lld %-6s %-10s median=%9.3f ms  min=%9.3f ms  max=%9.3f ms  "
                "(%d actions)\n",
                static_cast<long long>(satir), bagli ? "bound" : "unique", kip.ad, s.ortanca,
                s.enAz, s.enCok, kTekrar);
    std::fflush(stdout);
    return s;
}

void dosyaIcinOlc(qint64 satir) {
    QTemporaryDir dizin;
    const QString kaynak = dizin.filePath(QStringLiteral("dolu.db"));
    {
        Veritabani vt;
        vt.sqliteAc(kaynak);
        StokDoldur(vt, satir);
    }
    for (const bool bagli : {false, true}) {
        const Sonuc ile = olcVeYaz(kaynak, satir, bagli, kIndeksli);
        const Sonuc olmadan = olcVeYaz(kaynak, satir, bagli, kIndekssiz);
        olcVeYaz(kaynak, satir, bagli, kSenkronsuz);
        std::printf("yazdir rows=%-8lld %-6s without/with indexes: %.0fx\n",
                    static_cast<long long>(satir), bagli ? "bound" : "unique",
                    olmadan.ortanca / ile.ortanca);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QList<qint64> satirlar;
    for (int i = 1; i < argc; ++i)
        satirlar << QByteArray(argv[i]).toLongLong();
    if (satirlar.isEmpty())
        satirlar = {10000, 1000000};
    for (const qint64 n : satirlar)
        dosyaIcinOlc(n);
    return 0;
}
