// The login with many users: a right password (the last user added) and a
// wrong one, with the installation's look-up key and, for comparison, on the
// rows as an older file holds them (no tags: every salted hash is tried):
// bench_giris (KT_BENCH_KULLANICI users, default 50; the arguments of
// tools/bench.sh are row counts and not read here). A plain timed loop that
// prints its figures; not a test.

#include "benchortami.h"
#include "core/admin/kullanicideposu.h"
#include "core/admin/sifreozeti.h"
#include "core/db/veritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

QString sifre(int i) {
    return QStringLiteral("%1").arg(1000 + i * 7);
}

// Median ms of n runs of one look-up; stops the run when its answer is wrong.
double olc(const std::function<bool()>& bak, int n) {
    std::vector<double> sureler;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        if (!bak()) {
            std::fprintf(stderr, "wrong login answer\n");
            std::exit(1);
        }
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Ortanca(sureler);
}

void kipIcinOlc(Veritabani& vt, int kullanici, const QByteArray& anahtar, const char* ad, int n) {
    const KullaniciDeposu depo(vt, anahtar);
    const QString dogru = sifre(kullanici - 1);
    const double giris = olc([&] { return depo.sifreyleBul(dogru).has_value(); }, n);
    const double ret = olc([&] { return !depo.sifreyleBul(QStringLiteral("99999")); }, n);
    std::printf("giris users=%-4d %-8s login median=%9.1f ms  refusal median=%9.1f ms  (%d runs)\n",
                kullanici, ad, giris, ret, n);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const int kullanici = qEnvironmentVariableIntValue("KT_BENCH_KULLANICI") > 0
                              ? qEnvironmentVariableIntValue("KT_BENCH_KULLANICI")
                              : 50;
    QTemporaryDir dizin;
    Veritabani vt;
    if (!vt.sqliteAc(dizin.filePath(QStringLiteral("giris.db")))) {
        std::fprintf(stderr, "cannot open the database\n");
        return 1;
    }
    const QByteArray anahtar = SifreOzeti::anahtarCoz(SifreOzeti::yeniAnahtar());
    const KullaniciDeposu depo(vt, anahtar);
    for (int i = 0; i < kullanici; ++i) {
        if (depo.kaydet(QStringLiteral("Kullanici %1").arg(i), sifre(i),
                        {false, true, true, true, true}) != KullaniciDeposu::KayitSonucu::Eklendi) {
            std::fprintf(stderr, "user %d not added\n", i);
            return 1;
        }
    }
    kipIcinOlc(vt, kullanici, anahtar, "tagged", 9);
    // The same rows as a file from before the tags: every hash is tried.
    vt.calistir(QStringLiteral("UPDATE Yava SET Etiket=NULL"));
    kipIcinOlc(vt, kullanici, {}, "untagged", 3);
    return 0;
}
