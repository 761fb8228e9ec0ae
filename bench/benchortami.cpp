#include "benchortami.h"

#include "core/db/sema.h"
#include "core/db/veritabani.h"

#include <QFile>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

QString DoldurulanBarkod(qint64 i) {
    return QString::number(1000 + i % 500) + QString::number(i).rightJustified(8, QLatin1Char('0'));
}

void StokDoldur(Veritabani& vt, qint64 satir) {
    vt.calistir(QStringLiteral("BEGIN"));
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
    vt.calistir(QStringLiteral("COMMIT"));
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

double Ortanca(std::vector<double> sureler) {
    std::sort(sureler.begin(), sureler.end());
    return sureler.empty() ? 0 : sureler[sureler.size() / 2];
}
