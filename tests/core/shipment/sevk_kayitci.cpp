// Saves one shipment into a shared SQLite file, as a second station would:
// sevk_kayitci <folder> <start file> <customer> <barcode>...
// It waits for the start file so that two of them save at the same moment,
// then prints "KAYIT <no>", "EKSIK <barcodes>", "ALINDI <no>" or "HATA <message>".
// KT_HAZIR names a file it writes just before the save; SEVK_YAZDIRILAN the
// number of the packing list it printed.

#include "core/shipment/sevkkaydi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const QString klasor = a[1];
    Veritabani vt;
    QString hata;
    if (!vt.sqliteAc(klasor + QStringLiteral("/KuponTakip.db"), &hata)) {
        std::fprintf(stderr, "open: %s\n", qPrintable(hata));
        return 1;
    }
    SevkGirdisi g;
    g.musteri = a[3];
    g.kim = QStringLiteral("istasyon");
    for (int i = 4; i < a.size(); ++i) {
        SevkTopu t;
        t.nm = i - 3;
        t.mt = QStringLiteral("30.00");
        t.kg = QStringLiteral("1.00");
        t.kupon = 1;
        t.barkod = a[i];
        g.liste.append({i - 3, t});
    }
    g.topSayisi = QString::number(g.liste.size());
    g.kupon = g.topSayisi;
    g.metraj = QStringLiteral("30.00");
    g.kg = QStringLiteral("1.00");
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(a[2]) && t.elapsed() < 20000)
        QThread::usleep(200);
    if (qEnvironmentVariableIsSet("SEVK_YAZDIRILAN"))
        g.yazdirilanNo = qEnvironmentVariableIntValue("SEVK_YAZDIRILAN");
    if (const QString hazir = qEnvironmentVariable("KT_HAZIR"); !hazir.isEmpty()) {
        QFile f(hazir);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    const SevkKayitSonucu s = SevkKaydi(vt, klasor, klasor).kaydet(g);
    switch (s.durum) {
    case SevkKayitSonucu::Durum::Kaydedildi:
        std::printf("KAYIT %lld\n", static_cast<long long>(s.sevkNo));
        break;
    case SevkKayitSonucu::Durum::StoktaYok:
        std::printf("EKSIK %s\n", qPrintable(s.eksikBarkodlar.join(u' ')));
        break;
    case SevkKayitSonucu::Durum::NumaraAlindi:
        std::printf("ALINDI %lld\n", static_cast<long long>(s.sevkNo));
        break;
    default:
        std::printf("HATA %s\n", s.hata ? s.hata->what() : "?");
    }
    return 0;
}
