// Records rolls through the station's print action into one SQLite file, as a
// separate station process would: istasyon_kayitci <folder> <machine> <count>
// [bound]. A busy database is waited for, as the screen's waiting state does.
// KT_HAZIR names a file it writes just before the first roll.

#include "istasyonortami.h"

#include <QCoreApplication>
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
    if (a.size() > 4) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = QStringLiteral("Parti No");
    }
    YakalayanYazici yazici;
    // Every action is seconds after the last: no cool-down between rolls.
    qint64 ms = 0;
    YazdirIslemi islem(
        b, yazici, TestSablonu,
        {[&ms] { return ms += 10000; }, [] { return QDateTime::currentDateTime(); }});
    YazdirGirdisi g;
    g.alanlar = {"4711", "", "", "", "", ""};
    g.metreGostergesi = QStringLiteral("25.55");
    if (const QString hazir = qEnvironmentVariable("KT_HAZIR"); !hazir.isEmpty()) {
        QFile f(hazir);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
    }
    const int hedef = a[3].toInt();
    int kayit = 0;
    int mesgul = 0;
    while (kayit < hedef) {
        const YazdirSonucu s = islem.yazdir(g);
        if (s.durum == YazdirSonucu::Durum::Kaydedildi) {
            ++kayit;
        } else if (s.durum == YazdirSonucu::Durum::Mesgul) {
            ++mesgul;
            QThread::msleep(1);
        } else {
            std::fprintf(stderr, "failed: %d %s\n", int(s.durum), qPrintable(s.metin));
            return 1;
        }
    }
    std::printf("%d %d\n", kayit, mesgul);
    return 0;
}
