// Times the production report on a year of a ten-machine plant (about one
// roll every 31.5 s over the year: 1,000,000 log rows): every period and
// grouping, from the statement to the rows the screen shows.
#include "benchortami.h"
#include "core/db/veritabani.h"
#include "core/reports/uretimraporlayici.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

void UretimDoldur(Veritabani& vt, qint64 satir, const QDateTime& son) {
    vt.calistir(QStringLiteral("BEGIN"));
    QSqlQuery q(vt.baglanti());
    q.prepare(QStringLiteral("Insert into Uretim(Barkod,TopNo,MakNo,Metraj,Kg,Musteri,Islem,Data1,"
                             "Tarih,Saat,Kim) Values(?,?,?,?,?,?,?,?,?,?,?)"));
    const QDateTime ilk = son.addDays(-365);
    const qint64 aralikMs = ilk.msecsTo(son) / satir;
    for (qint64 i = 0; i < satir; ++i) {
        const QDateTime an = ilk.addMSecs(i * aralikMs);
        q.addBindValue(DoldurulanBarkod(i));
        q.addBindValue(i);
        q.addBindValue(int(i % 10) + 1);
        q.addBindValue(20.0 + double(i % 900) / 10.0);
        q.addBindValue(5.0 + double(i % 250) / 10.0);
        q.addBindValue(QStringLiteral("Müşteri %1").arg(i % 40));
        q.addBindValue(QStringLiteral("D-12"));
        q.addBindValue(QString::number(1000 + i / 400));
        q.addBindValue(an.date().toString(Qt::ISODate));
        q.addBindValue(an.time().toString(QStringLiteral("HH:mm:ss")));
        q.addBindValue(QStringLiteral("Ayşe"));
        q.exec();
    }
    vt.calistir(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char** argv) {
    const qint64 satir = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1000000;
    QTemporaryDir klasor;
    Veritabani vt;
    if (!vt.sqliteAc(klasor.filePath(QStringLiteral("KuponTakip.db"))))
        return 1;
    const QDate bugun = QDate::currentDate();
    UretimDoldur(vt, satir, QDateTime(bugun, QTime(23, 59)));
    vt.calistir(QStringLiteral("ANALYZE"));

    const UretimRaporlayici raporlayici(vt, Vardiyalar::metinden("08:00,16:00,00:00"));
    const struct {
        const char* ad;
        UretimDonemi donem;
        QDate bas, bit;
    } donemler[] = {
        {"today", UretimDonemi::Bugun, {}, {}},
        {"yesterday", UretimDonemi::Dun, {}, {}},
        {"this week", UretimDonemi::BuHafta, {}, {}},
        {"last week", UretimDonemi::GecenHafta, {}, {}},
        {"this month", UretimDonemi::BuAy, {}, {}},
        {"two dates: 31 days", UretimDonemi::IkiTarih, bugun.addDays(-30), bugun},
        {"two dates: 92 days", UretimDonemi::IkiTarih, bugun.addDays(-91), bugun},
        {"two dates: the year", UretimDonemi::IkiTarih, bugun.addDays(-365), bugun},
    };
    const struct {
        const char* ad;
        UretimGruplama g;
    } gruplamalar[] = {{"machine", UretimGruplama::Makina},
                       {"day", UretimGruplama::Gun},
                       {"shift", UretimGruplama::Vardiya},
                       {"customer", UretimGruplama::Musteri},
                       {"lot", UretimGruplama::Parti}};

    constexpr int Tur = 5;
    std::printf("production report, %lld log rows over a year (medians of %d rounds, ms)\n", satir,
                Tur);
    std::printf("%-22s", "period");
    for (const auto& g : gruplamalar)
        std::printf(" %9s", g.ad);
    std::printf("\n");
    for (const auto& d : donemler) {
        const auto [bas, bit] = UretimRaporlayici::aralik(d.donem, bugun, d.bas, d.bit);
        std::printf("%-22s", d.ad);
        for (const auto& g : gruplamalar) {
            std::vector<double> sureler;
            for (int i = 0; i < Tur; ++i) {
                QElapsedTimer t;
                t.start();
                const UretimRaporu r = raporlayici.hazirla(g.g, bas, bit);
                sureler.push_back(double(t.nsecsElapsed()) / 1e6);
                if (r.satirlar.isEmpty())
                    std::printf("(empty) ");
            }
            std::printf(" %9.1f", Ortanca(sureler));
        }
        std::printf("\n");
    }
    return 0;
}
