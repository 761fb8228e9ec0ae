// Hands stock rows over in a transfer file, as the transfer-out screen of
// another program would: stok_cikaran <folder> <id>... Prints "CIKIS <count>"
// or "HATA <message>". Without ids it only opens the database. KT_ACILIS: see
// surecortami.h.

#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/stock/stokcikisi.h"
#include "surecortami.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    SurecVeritabani veritabani;
    if (!veritabani.acVeyaSoyle(a[1]))
        return 1;
    QList<qint64> idler;
    for (const QString& id : a.mid(2))
        idler << id.toLongLong();
    try {
        const int sayi = StokCikisi(veritabani.vt(), StokCikisi::DosyaYolu(a[1])).aktar(idler);
        std::printf("CIKIS %d\n", sayi);
    } catch (const VeritabaniHatasi& e) {
        std::printf("HATA %s\n", e.what());
    } catch (const VeriPaketiHatasi& e) {
        std::printf("HATA %s\n", e.what());
    }
    return 0;
}
