#include "benchortami.h"

#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "core/station/yazdirislemi.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

QString DoldurulanBarkod(qint64 i) {
    return QString::number(1000 + i % 500) + QString::number(i).rightJustified(8, QLatin1Char('0'));
}

void StokDoldur(Veritabani& vt, qint64 satir) {
    // The driver's own begin: PostgreSQL cannot prepare a BEGIN.
    vt.baglanti().transaction();
    QSqlQuery q(vt.baglanti());
    q.prepare(
        QStringLiteral("Insert into Stok(Metraj,TopNo,Musteri,Barkod,Islem,Data1,MakNo,Kg,A1) "
                       "Values(?,?,?,?,?,?,?,?,0)"));
    for (qint64 i = 1; i <= satir; ++i) {
        q.addBindValue(QStringLiteral("25.50"));
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("Ali Tekstil"));
        q.addBindValue(DoldurulanBarkod(i));
        q.addBindValue(QStringLiteral("D-12"));
        q.addBindValue(QString::number(1000 + i % 500));
        q.addBindValue(int(i % 3) + 1);
        q.addBindValue(QStringLiteral("8.50"));
        q.exec();
    }
    vt.baglanti().commit();
}

void IndeksleriKaldir(Veritabani& vt) {
    const QList<Sema::Indeks> indeksler = Sema::indeksler();
    for (const Sema::Indeks& i : indeksler)
        vt.calistir(QStringLiteral("DROP INDEX IF EXISTS ") + i.ad);
}

void KopyaAc(Veritabani& vt, const QString& kaynak, const QString& hedef, bool indeksli) {
    QString hata;
    if (!QFile::copy(kaynak, hedef) || !vt.sqliteAc(hedef, &hata)) {
        std::fprintf(stderr, "cannot open a copy of %s: %s\n", qPrintable(kaynak),
                     qPrintable(hata));
        std::exit(1);
    }
    if (!indeksli)
        IndeksleriKaldir(vt);
}

YazdirIslemi::Saat AdimliSaat() {
    auto ms = std::make_shared<qint64>(0);
    auto saniye = std::make_shared<qint64>(0);
    const QDateTime baslangic = QDateTime::currentDateTime();
    return {[ms] { return *ms += 10000; },
            [saniye, baslangic] { return baslangic.addSecs(++*saniye); }};
}

std::vector<double> YazdirSureleri(YazdirIslemi& islem, int tekrar) {
    YazdirGirdisi g;
    g.alanlar = {QStringLiteral("1234"), {}, {}, {}, {}, {}};
    g.metreGostergesi = QStringLiteral("25.55");
    std::vector<double> sureler;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        const YazdirSonucu s = islem.yazdir(g);
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        if (s.durum != YazdirSonucu::Durum::Kaydedildi) {
            std::fprintf(stderr, "not recorded: %s\n", qPrintable(s.metin));
            std::exit(1);
        }
    }
    return sureler;
}

double Ortanca(std::vector<double> sureler) {
    std::sort(sureler.begin(), sureler.end());
    return sureler.empty() ? 0 : sureler[sureler.size() / 2];
}
