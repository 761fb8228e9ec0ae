// Records rolls through the station's print action into one SQLite file, as a
// separate station process would: istasyon_kayitci <folder> <machine> <count>
// [bagli | saat]. A busy database is waited for, as the screen's waiting state
// does. Each action is a new second unless "saat" takes the real clock; a
// barcode taken by the other station is then tried again, as an operator
// would. KT_HAZIR names a file it writes just before the first roll; with
// KT_BASLA it then waits for that file, as a station already open waits for
// its operator. Prints: recorded, busy answers, refusals, labels printed.

#include "istasyonortami.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const QString klasor = a[1];
    Veritabani vt;
    QString hata;
    if (!vt.sqliteAc(klasor + QStringLiteral("/KuponTakip.db"), &hata)) {
        std::fprintf(stderr, "open: %s\n", qPrintable(hata));
        return 1;
    }
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, vt, klasor);
    b.ayarlar.MakinaNo = a[2].toInt();
    const QString kip = a.value(4);
    if (kip == QLatin1String("bagli")) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = QStringLiteral("Parti No");
    }
    YakalayanYazici yazici;
    // Every action is seconds after the last: no cool-down between rolls.
    qint64 ms = 0;
    const QDateTime baslangic = QDateTime::currentDateTime();
    qint64 saniye = 0;
    YazdirIslemi islem(b, yazici, TestSablonu,
                       {[&ms] { return ms += 10000; },
                        [&] {
                            return kip == QLatin1String("saat") ? QDateTime::currentDateTime()
                                                                : baslangic.addSecs(++saniye);
                        }});
    YazdirGirdisi g;
    g.alanlar = {"4711", "", "", "", "", ""};
    g.metreGostergesi = QStringLiteral("25.55");
    if (const QString hazir = qEnvironmentVariable("KT_HAZIR"); !hazir.isEmpty()) {
        QFile f(hazir);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    if (const QString basla = qEnvironmentVariable("KT_BASLA"); !basla.isEmpty()) {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(basla) && t.elapsed() < 20000)
            QThread::msleep(1);
    }
    const int hedef = a[3].toInt();
    int kayit = 0;
    int mesgul = 0;
    int red = 0;
    while (kayit < hedef) {
        const YazdirSonucu s = islem.yazdir(g);
        if (s.durum == YazdirSonucu::Durum::Kaydedildi) {
            ++kayit;
        } else if (s.durum == YazdirSonucu::Durum::Mesgul) {
            ++mesgul;
            QThread::msleep(1);
        } else if (s.durum == YazdirSonucu::Durum::BarkodVar) {
            ++red;
            QThread::msleep(20);
        } else {
            std::fprintf(stderr, "failed: %d %s\n", int(s.durum), qPrintable(s.metin));
            return 1;
        }
    }
    std::printf("%d %d %d %d\n", kayit, mesgul, red, int(yazici.etiketler.size()));
    return 0;
}
