// The copy to the server ("Sqllite ==> Ms Sql ") into a second SQLite file
// standing for the server: rows a second by the rows of one transaction (1 is
// a row a commit, as the copy stored before its batches), and the second run
// over rows the server already holds. The first argument is the row count of
// Stok and of DetaySevk (default 5,000); Sevk gets a tenth. A plain timed run
// that prints its figures; not a test.
#include "core/admin/sunucuyakopya.h"
#include "core/db/veritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows made by SQLite from a counter, in one transaction.
void YereliDoldur(Veritabani& vt, qint64 satir) {
    const QString sayac = QStringLiteral("with recursive n(i) as (select 0 union all select i+1 "
                                         "from n where i<%1) ");
    vt.calistir(QStringLiteral("BEGIN"));
    vt.calistir(sayac.arg(satir - 1) +
                QStringLiteral("insert into Stok(Metraj,TopNo,Musteri,Barkod,Data1) select 25.5,"
                               "i+1,'ACME',printf('%012d',i),'P-'||(i%500) from n"));
    vt.calistir(sayac.arg(satir - 1) +
                QStringLiteral("insert into DetaySevk(No,SevkNo,Metraj,Kg,Kupon,Barkod) select "
                               "i%10+1,i/10+1,25.5,8.5,5,printf('%012d',i) from n"));
    vt.calistir(sayac.arg(satir / 10 - 1) +
                QStringLiteral("insert into Sevk(Firma,SevkNo,TopSayi,Metraj) select 'ACME',i+1,"
                               "10,255 from n"));
    vt.calistir(QStringLiteral("COMMIT"));
}

SunucuyaKopya::Sonuc Kopyala(const Veritabani& yerel, const QString& sunucuDosyasi, int toplu,
                             double* saniye) {
    Veritabani sunucu;
    if (!sunucu.sqliteAc(sunucuDosyasi)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sunucuDosyasi));
        std::exit(1);
    }
    SunucuyaKopya kopya(yerel, sunucu);
    kopya.setTopluSatir(toplu);
    QElapsedTimer t;
    t.start();
    const SunucuyaKopya::Sonuc s = kopya.calistir();
    *saniye = double(t.nsecsElapsed()) / 1e9;
    if (!s.tamam) {
        std::fprintf(stderr, "copy failed: %s\n", qPrintable(s.hata));
        std::exit(1);
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const qint64 satir = argc > 1 ? std::max(std::atoll(argv[1]), 10LL) : 5000;
    QTemporaryDir dizin;
    Veritabani yerel;
    if (!yerel.sqliteAc(dizin.filePath(QStringLiteral("yerel.db")))) {
        std::fprintf(stderr, "cannot open the database\n");
        return 1;
    }
    YereliDoldur(yerel, satir);
    const QString sunucuDosyasi = dizin.filePath(QStringLiteral("sunucu.db"));
    for (const int toplu : {1, 50, SunucuyaKopya::kTopluSatir, 5000}) {
        QFile::remove(sunucuDosyasi);
        double saniye = 0;
        const SunucuyaKopya::Sonuc s = Kopyala(yerel, sunucuDosyasi, toplu, &saniye);
        std::printf("sunucuya_kopya rows=%-8lld batch=%-5d %8.2f s  %9.0f rows/s\n", s.eklenen,
                    toplu, saniye, double(s.eklenen) / saniye);
    }
    double saniye = 0;
    const SunucuyaKopya::Sonuc s =
        Kopyala(yerel, sunucuDosyasi, SunucuyaKopya::kTopluSatir, &saniye);
    std::printf("sunucuya_kopya rows=%-8lld again (all there) %8.2f s  %9.0f rows/s\n",
                s.tablolar[0].mevcut + s.tablolar[2].mevcut + s.tablolar[4].mevcut, saniye,
                double(s.tablolar[0].mevcut + s.tablolar[2].mevcut + s.tablolar[4].mevcut) /
                    saniye);
    return 0;
}
