// The shipment screen's look-up of one scanned roll by its barcode on a
// filled Stok table, with the program's indexes and on the same file with
// them dropped: bench_tarama [rows...] (default 10000 1000000).
// A plain timed loop that prints its figures; not a test.

#include "benchortami.h"
#include "core/db/veritabani.h"
#include "core/reports/topsorgusu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The look-up as the shipment screen runs it, the barcode bound.
const QString kArama = QStringLiteral("select * From Stok where Barkod=? and A1='0'");

// Median ms of n look-ups of random rolls (every tenth one a barcode not in stock).
double aramalariOlc(const Veritabani& vt, qint64 satir, int n, bool topSorgusu) {
    const TopSorgusu sorgu(vt, QStringLiteral("/nonexistent/Stok.xml"));
    QRandomGenerator rastgele(11);
    std::vector<double> sureler;
    for (int i = 0; i < n; ++i) {
        const bool yok = i % 10 == 9;
        const qint64 top = yok ? satir + 1 : 1 + qint64(rastgele.bounded(quint64(satir)));
        const QString barkod = DoldurulanBarkod(top);
        QElapsedTimer t;
        t.start();
        bool bulundu = false;
        if (topSorgusu) {
            bulundu = !sorgu.sorgula(barkod).isEmpty();
        } else {
            QSqlQuery q = vt.calistir(kArama, {barkod});
            bulundu = q.next();
        }
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        if (bulundu == yok) {
            std::fprintf(stderr, "look-up of %s went wrong\n", qPrintable(barkod));
            std::exit(1);
        }
    }
    return Ortanca(sureler);
}

void dosyaIcinOlc(qint64 satir) {
    QTemporaryDir dizin;
    const QString kaynak = dizin.filePath(QStringLiteral("dolu.db"));
    {
        Veritabani vt;
        vt.sqliteAc(kaynak);
        StokDoldur(vt, satir);
    }
    double ortanca[2] = {0, 0};
    for (const bool indeksli : {true, false}) {
        Veritabani vt;
        KopyaAc(vt, kaynak, dizin.filePath(indeksli ? "ile.db" : "olmadan.db"), indeksli);
        // A full scan takes long: fewer rounds give a steady median all the same.
        const int n = indeksli ? 1000 : 30;
        ortanca[indeksli] = aramalariOlc(vt, satir, n, false);
        std::printf("tarama rows=%-8lld %-10s median=%9.3f ms  (%d look-ups)\n",
                    static_cast<long long>(satir), indeksli ? "indexes" : "no-indexes",
                    ortanca[indeksli], n);
        if (indeksli)
            std::printf("tarama rows=%-8lld \"Top Sorgula\" median=%9.3f ms  (%d look-ups)\n",
                        static_cast<long long>(satir), aramalariOlc(vt, satir, n, true), n);
    }
    std::printf("tarama rows=%-8lld without/with indexes: %.0fx\n", static_cast<long long>(satir),
                ortanca[0] / ortanca[1]);
    std::fflush(stdout);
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
