// Prepares the database of a program folder for the start-up measurement
// (tools/bench-start.sh): one user and the given number of rolls; with
// "no-indexes" as written before the program made indexes.
// usage: klasor_hazirla <folder> <rolls> [no-indexes]

#include "benchortami.h"
#include "core/admin/kullanicideposu.h"
#include "core/db/veritabani.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool indekssiz = argc == 4 && qstrcmp(argv[3], "no-indexes") == 0;
    if (argc != 3 && !indekssiz) {
        std::fprintf(stderr, "usage: klasor_hazirla <folder> <rolls> [no-indexes]\n");
        return 2;
    }
    const QString klasor = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(klasor);
    Veritabani vt;
    QString hata;
    if (!vt.sqliteAc(klasor + QStringLiteral("/KuponTakip.db"), &hata)) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return 1;
    }
    Yetkiler hepsi;
    hepsi.fill(true);
    KullaniciDeposu(vt).kaydet(QStringLiteral("Olcum"), QStringLiteral("1234"), hepsi);
    StokDoldur(vt, QByteArray(argv[2]).toLongLong());
    if (indekssiz)
        IndeksleriKaldir(vt);
    return 0;
}
