// Times the office screens on a file of five busy years: 50,000 shipments
// with 5,000,340 lines, 100,000 ledger rows, 300 customers and 100,000 rolls
// in stock. The file is built once and kept (it takes minutes and about a
// gigabyte); KT_BES_YIL_DB names another place for it. Every figure is the
// database read plus filling the screen's model with its footers.
#include "benchortami.h"
#include "core/customers/caribakiyesi.h"
#include "core/customers/carideposu.h"
#include "core/customers/caritablomodeli.h"
#include "core/db/veritabani.h"
#include "core/grid/izgarafiltresi.h"
#include "core/grid/izgaragruplari.h"
#include "core/reports/sevkdetaymodeli.h"
#include "core/reports/sevkrapordeposu.h"
#include "core/reports/sevkrapormodeli.h"
#include "core/reports/topsorgusu.h"
#include "core/stock/stokaktarimdeposu.h"
#include "core/stock/stokcikismodeli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace {

constexpr int Musteriler = 300;
constexpr int Sevkler = 50000;
constexpr int SevkSatiri = 100;
constexpr int BuyukSevk = 49990; // the one 440-roll shipment
constexpr int BuyukSevkSatiri = 440;
constexpr int GunSayisi = 1826;

// The layout's version is in the name: a changed layout builds a new file.
QString DosyaYolu() {
    const QString yol = qEnvironmentVariable("KT_BES_YIL_DB");
    if (!yol.isEmpty())
        return yol;
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../bench-veri/bes_yil_v1.db"));
}

// Rows made by SQLite itself from a counter: far faster than binding 5
// million statements. Shipments spread evenly over the five years up to
// today, the lines of a shipment in one block, as the shipment screen writes them.
void Doldur(Veritabani& vt) {
    const QString sayac = QStringLiteral("with recursive n(i) as (select 0 union all select i+1 "
                                         "from n where i<%1) ");
    vt.calistir(QStringLiteral("PRAGMA journal_mode=OFF"));
    vt.calistir(QStringLiteral("PRAGMA synchronous=OFF"));
    vt.calistir(QStringLiteral("BEGIN"));
    vt.calistir(sayac.arg(Musteriler - 1) +
                QStringLiteral("insert into Musteri(Ad,Adres,Vd,BirimFiyat) select "
                               "printf('MÜŞTERİ %03d',i),'Adres '||i,'Vergi Dairesi',2.5 from n"));
    vt.calistir(
        sayac.arg(Sevkler - 1) +
            QStringLiteral(
                "insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,Tarih,Saat,Kim) select "
                "printf('MÜŞTERİ %03d',i%300),i+1,case when i+1=? then ? else ? end,"
                "500,2550.5,850.25,date('now','localtime',printf('-%d days',(?-i)*?/?)),"
                "'10:00:00','Ali' from n"),
        {BuyukSevk, BuyukSevkSatiri, SevkSatiri, Sevkler - 1, GunSayisi, Sevkler});
    const qint64 satirlar = qint64(Sevkler) * SevkSatiri;
    vt.calistir(
        sayac.arg(satirlar - 1) +
        QStringLiteral("insert into DetaySevk(No,SevkNo,Metraj,Kg,Kupon,Barkod,Data1,Data2) "
                       "select i%100+1,i/100+1,25.5,8.5,5,printf('%012d',i),'D-'||(i%500),"
                       "'V'||(i%7) from n"));
    vt.calistir(sayac.arg(BuyukSevkSatiri - SevkSatiri - 1) +
                    QStringLiteral("insert into DetaySevk(No,SevkNo,Metraj,Kg,Kupon,Barkod,Data1,"
                                   "Data2) select 101+i,?,25.5,8.5,5,printf('9%011d',i),'D-1',"
                                   "'V1' from n"),
                {BuyukSevk});
    // A debit per shipment and as many payments, in the order they were made.
    vt.calistir(
        sayac.arg(2 * Sevkler - 1) +
        QStringLiteral(
            "insert into MCari(SevkNo,FirmaAd,Kupon,TopSayi,BirimFiyat,Tutar,ATutar,GC,Kulanici,"
            "Aciklama) select case when i%2=0 then i/2+1 end,printf('MÜŞTERİ %03d',(i/2)%300),"
            "500,100,2.5,case when i%2=0 then 1250 else 0 end,case when i%2=1 then 1200 else 0 "
            "end,i%2,'Ali','' from n"));
    vt.calistir(QStringLiteral("COMMIT"));
    StokDoldur(vt, 100000);
}

// Opens the kept file, building it first when there is none.
bool Ac(Veritabani& vt, const QString& yol) {
    if (QFileInfo::exists(yol))
        return vt.sqliteAc(yol);
    QDir().mkpath(QFileInfo(yol).path());
    const QString gecici = yol + QStringLiteral(".yapiliyor");
    QFile::remove(gecici);
    QElapsedTimer t;
    t.start();
    {
        Veritabani yeni;
        if (!yeni.sqliteAc(gecici))
            return false;
        Doldur(yeni);
    }
    // Only a whole file gets the name.
    if (!QFile::rename(gecici, yol))
        return false;
    std::printf("built %s in %.1f s\n", qPrintable(yol), double(t.elapsed()) / 1000);
    return vt.sqliteAc(yol);
}

// A screen's grid: its model under the filter and the grouping with footers.
struct Izgara {
    explicit Izgara(QAbstractItemModel& model, const QList<kt::OzetTanimi>& ozetler) {
        filtre.setSourceModel(&model);
        gruplar.setOzetler(ozetler);
        gruplar.setKaynak(&filtre);
    }
    kt::IzgaraFiltresi filtre;
    kt::IzgaraGruplari gruplar;
};

void Yazdir(const char* ad, const std::vector<double>& sureler, int satir) {
    std::printf("%-42s %8.1f ms  (first %.1f ms, %d rows)\n", ad, Ortanca(sureler), sureler[0],
                satir);
}

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Median of five runs, and the first one.
void Olc(const char* ad, const std::function<int()>& is) {
    std::vector<double> sureler;
    int satir = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        satir = is();
        sureler.push_back(Ms(t));
    }
    Yazdir(ad, sureler, satir);
}

using T = kt::OzetTanimi::Tur;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Veritabani vt;
    const QString yol = DosyaYolu();
    if (!Ac(vt, yol)) {
        std::fprintf(stderr, "cannot open or build %s\n", qPrintable(yol));
        return 1;
    }
    std::printf("five years: %d shipments, %lld lines, %d ledger rows, 100000 rolls\n", Sevkler,
                qint64(Sevkler) * SevkSatiri + BuyukSevkSatiri - SevkSatiri, 2 * Sevkler);

    SevkRaporDeposu sevk(vt);
    SevkRaporModeli sevkModeli;
    Izgara sevkIzgarasi(sevkModeli,
                        {{SevkRaporModeli::Firma, T::Sayi, "#0 Kayıt"},
                         {SevkRaporModeli::Kupon, T::Toplam, "#0"},
                         {SevkRaporModeli::Metraj, T::Toplam, "#.## Mt."},
                         {SevkRaporModeli::Kg, T::Toplam, "#.## Kg."},
                         {SevkRaporModeli::Kim, T::Toplam, "# Adet", SevkRaporModeli::TopSayi}});
    const auto sevkListesi = [&](const QList<SevkRaporSatiri>& l) {
        sevkModeli.setKayitlar(l);
        return sevkIzgarasi.gruplar.rowCount();
    };
    const QDate bugun = QDate::currentDate();
    Olc("shipments of today", [&] { return sevkListesi(sevk.gunun(bugun)); });
    Olc("shipments of a month",
        [&] { return sevkListesi(sevk.aralik(bugun.addDays(-200), bugun.addDays(-170))); });
    Olc("\"TÜM LİSTE\" (latest 1000)", [&] { return sevkListesi(sevk.sonlar()); });
    const qint64 enEski = sevkModeli.kayitlar().last().id;
    Olc("the next older 1000", [&] { return sevkListesi(sevk.dahaEskiler(enEski)); });

    SevkDetayModeli detayModeli;
    Izgara detayIzgarasi(detayModeli, {{SevkDetayModeli::Metraj, T::Toplam, "#.##"},
                                       {SevkDetayModeli::Kg, T::Toplam, "#.##"}});
    Olc("detail report of a 440-roll shipment", [&] {
        sevk.musteriler();
        detayModeli.setKayitlar(sevk.detaylar(QString::number(BuyukSevk), false));
        return detayIzgarasi.gruplar.rowCount();
    });

    CariDeposu cari(vt);
    CariTabloModeli cariModeli;
    Izgara cariIzgarasi(cariModeli, {{CariTabloModeli::FirmaAd, T::Sayi, "# Kayıt"},
                                     {CariTabloModeli::Borc, T::Toplam, "#.##"},
                                     {CariTabloModeli::Odenen, T::Toplam, "#.##"}});
    Olc("ledger of one customer with balance", [&] {
        const QString firma = QStringLiteral("MÜŞTERİ 123");
        const auto y = CariBakiyesi::Yukleme::Secim;
        CariBakiyesi::Hesapla(cari.toplam(firma), y, QString());
        cariModeli.setKayitlar(cari.liste(firma, y));
        return cariIzgarasi.gruplar.rowCount();
    });

    // "Top Sorgula": two indexed look-ups by barcode; the kept transfer files
    // are read only for a barcode found nowhere (here a folder without any).
    const TopSorgusu topSorgusu(vt, QDir::temp().filePath(QStringLiteral("kt-bench-yok/Stok.xml")));
    const auto sorgula = [&](const QString& barkod) {
        return int(topSorgusu.sorgula(barkod).size());
    };
    Olc("\"Top Sorgula\": a shipped roll",
        [&] { return sorgula(QStringLiteral("%1").arg(2345678, 12, 10, QLatin1Char('0'))); });
    Olc("\"Top Sorgula\": a roll in stock", [&] { return sorgula(DoldurulanBarkod(54321)); });
    Olc("\"Top Sorgula\": an unknown barcode",
        [&] { return sorgula(QStringLiteral("X0000000000")); });

    StokAktarimDeposu aktarim(vt);
    StokCikisModeli cikisModeli({QStringLiteral("Parti"), {}, {}, {}, {}, {}});
    Izgara cikisIzgarasi(cikisModeli, {{1, T::Sayi, "#0 Adet"}});
    Olc("stock transfer list (every roll)", [&] {
        cikisModeli.yukle(aktarim.liste());
        return cikisIzgarasi.gruplar.rowCount();
    });

    // "Sil" removes a shipment and shows today's list again; the shipment is
    // put back after each run so that the kept file stays as built.
    const QString no = QStringLiteral("40000");
    std::vector<double> sureler;
    int satir = 0;
    for (int i = 0; i < 5; ++i) {
        vt.calistir(QStringLiteral("create temp table s as select * from Sevk where SevkNo=?"),
                    {no});
        vt.calistir(QStringLiteral("create temp table d as select * from DetaySevk where SevkNo=?"),
                    {no});
        QElapsedTimer t;
        t.start();
        sevk.sevkSil(no);
        satir = sevkListesi(sevk.gunun(bugun));
        sureler.push_back(Ms(t));
        vt.calistir(QStringLiteral("insert into Sevk select * from temp.s"));
        vt.calistir(QStringLiteral("insert into DetaySevk select * from temp.d"));
        vt.calistir(QStringLiteral("drop table temp.s"));
        vt.calistir(QStringLiteral("drop table temp.d"));
    }
    Yazdir("\"Sil\" of a shipment, then today's list", sureler, satir);
    return 0;
}
