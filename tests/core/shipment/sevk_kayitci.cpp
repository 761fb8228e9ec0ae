// Saves one shipment into a shared SQLite file, as a second station would:
// sevk_kayitci <folder> <start file> <customer> <barcode>...
// It waits for the start file so that two of them save at the same moment,
// then prints "KAYIT <no>", "EKSIK <barcodes>", "ALINDI <no>" or "HATA <message>".
// KT_HAZIR names a file it writes just before the save; SEVK_YAZDIRILAN the
// number of the packing list it printed.
// SEVK_TARAMA=1 scans the barcodes as the shipment screen does (a roll not in
// stock is left out, coupons by the [Kopun] bounds, SEVK_TEKIL=1 for unique
// barcodes) and saves the rolls found with their totals; with none found it
// prints "BOS". Otherwise each roll is 30 m, 1 kg, 1 coupon. KT_ACILIS: see
// surecortami.h; KT_YAVAS_DISK: yavasdisk.h.

#include "core/config/ayarlar.h"
#include "core/shipment/sevkdeposu.h"
#include "core/shipment/sevkkaydi.h"
#include "core/shipment/sevkoturumu.h"
#include "core/shipment/topekleyici.h"
#include "surecortami.h"
#include "yavasdisk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

namespace {

SevkGirdisi SabitListe(const QStringList& barkodlar) {
    SevkGirdisi g;
    for (qsizetype i = 0; i < barkodlar.size(); ++i) {
        SevkTopu t;
        t.nm = int(i + 1);
        t.mt = QStringLiteral("30.00");
        t.kg = QStringLiteral("1.00");
        t.kupon = 1;
        t.barkod = barkodlar[i];
        g.liste.append({int(i + 1), t});
    }
    g.topSayisi = QString::number(g.liste.size());
    g.kupon = g.topSayisi;
    g.metraj = QString::number(30.0 * double(g.liste.size()), 'f', 2);
    g.kg = QString::number(double(g.liste.size()), 'f', 2);
    return g;
}

SevkGirdisi TaranmisListe(const Veritabani& vt, const QString& musteri,
                          const QStringList& barkodlar) {
    const SevkDeposu depo(vt);
    const TopEkleyici ekleyici(depo, {10, 20, 30, 40}, qEnvironmentVariableIsSet("SEVK_TEKIL"));
    SevkOturumu oturum;
    for (const QString& barkod : barkodlar)
        (void)ekleyici.ekle(musteri, false, barkod, oturum.liste());
    return oturum.girdi(musteri, QStringLiteral("istasyon"), 0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    YavasDiskKur();
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const QString klasor = a[1];
    SurecVeritabani veritabani;
    if (!veritabani.acVeyaSoyle(klasor))
        return 1;
    const Veritabani& vt = veritabani.vt();
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(a[2]) && t.elapsed() < 20000)
        QThread::usleep(200);
    const QStringList barkodlar = a.mid(4);
    SevkGirdisi g;
    try {
        g = qEnvironmentVariableIsSet("SEVK_TARAMA") ? TaranmisListe(vt, a[3], barkodlar)
                                                     : SabitListe(barkodlar);
    } catch (const VeritabaniHatasi& e) {
        std::printf("HATA %s\n", e.what());
        return 0;
    }
    if (g.liste.isEmpty() && qEnvironmentVariableIsSet("SEVK_TARAMA")) {
        std::printf("BOS\n");
        return 0;
    }
    g.musteri = a[3];
    g.kim = QStringLiteral("istasyon");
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
