// Database work of one "Yazdır" action (roll number queries, insert) with a
// filled Stok table: bench_yazdir [rows...] (default 10000 1000000).
// A plain timed loop; not a test.

#include "istasyonortami.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void doldur(Veritabani& vt, qint64 satir) {
    vt.calistir(QStringLiteral("BEGIN"));
    QSqlQuery q(vt.baglanti());
    q.prepare(
        QStringLiteral("Insert into Stok(Metraj,TopNo,Musteri,Barkod,Islem,Data1,MakNo,Kg,A1) "
                       "Values(?,?,?,?,?,?,?,?,0)"));
    for (qint64 i = 1; i <= satir; ++i) {
        const QString parti = QString::number(1000 + i % 500);
        q.addBindValue(QStringLiteral("25.50"));
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Ali Tekstil"));
        q.addBindValue(parti + QString::number(i).rightJustified(8, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("D-12"));
        q.addBindValue(parti);
        q.addBindValue(int(i % 3) + 1);
        q.addBindValue(QStringLiteral("8.50"));
        q.exec();
    }
    vt.calistir(QStringLiteral("COMMIT"));
}

void olc(qint64 satir, bool bagli) {
    QTemporaryDir dizin;
    Veritabani vt;
    vt.sqliteAc(dizin.filePath(QStringLiteral("KuponTakip.db")));
    doldur(vt, satir);
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, vt, dizin.path());
    if (bagli) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = QStringLiteral("Parti No");
    }
    YakalayanYazici yazici;
    qint64 ms = 0;
    YazdirIslemi islem(
        b, yazici, TestSablonu,
        {[&ms] { return ms += 10000; }, [] { return QDateTime::currentDateTime(); }});
    YazdirGirdisi g;
    g.alanlar = {QStringLiteral("1234"), {}, {}, {}, {}, {}};
    g.metreGostergesi = QStringLiteral("25.55");
    constexpr int tekrar = 30;
    std::vector<double> sureler;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        const YazdirSonucu s = islem.yazdir(g);
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        if (s.durum != YazdirSonucu::Durum::Kaydedildi) {
            std::fprintf(stderr, "not recorded: %s\n", qPrintable(s.metin));
            return;
        }
    }
    std::sort(sureler.begin(), sureler.end());
    std::printf("%-7s rows=%8lld  median=%8.3f ms  min=%8.3f ms  max=%8.3f ms  (%d actions)\n",
                bagli ? "bound" : "unique", static_cast<long long>(satir), sureler[tekrar / 2],
                sureler.front(), sureler.back(), tekrar);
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
        for (const bool bagli : {false, true})
            olc(n, bagli);
    return 0;
}
