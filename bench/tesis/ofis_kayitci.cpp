// One office or stock task of the plant, repeated until the stop file exists,
// as a separate process the plant-day simulator kills and starts again:
// ofis_kayitci <folder> <task> <seed> <stop file>
//   okur     the shipment list, the stock list and the ledger's sums
//   odeme    ledger payments ("PARA AL" and "PARA VER") of the customers
//   iade     "Stoğa Geri Al" of a shipped roll
//   aktarim  stock transfer out (a few rolls to the transfer file) and in (a
//            subcontractor's file of new rolls, barcodes "9" + 11 digits)
// Prints one line per stored change once it is committed (ODEME, IADE
// <barcode>, CIKIS <barcodes>, GIRIS <barcodes>) and HATA <task> (<ms>): <message>
// for a refusal, after which it goes on. KT_ACILIS: see surecortami.h;
// KT_YAVAS_DISK: yavasdisk.h.

#include "core/customers/carideposu.h"
#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/reports/sevkrapordeposu.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/stokcikisi.h"
#include "core/stock/stokdeposu.h"
#include "core/stock/stokgirisi.h"
#include "core/stock/topiadesi.h"
#include "surecortami.h"
#include "yavasdisk.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>
#include <random>

namespace {

void Yaz(const char* olay, const QString& deger = {}) {
    std::printf("%s %s\n", olay, qPrintable(deger));
    std::fflush(stdout);
}

class OfisGorevi {
public:
    OfisGorevi(Veritabani& vt, QString klasor, quint64 tohum)
        : vt_(vt), klasor_(std::move(klasor)), rastgele_(tohum) {}

    int aralik(int en, int son) { return std::uniform_int_distribution<int>(en, son)(rastgele_); }

    void oku() {
        (void)SevkRaporDeposu(vt_).gunun(QDate::currentDate());
        (void)SevkRaporDeposu(vt_).sonlar();
        (void)StokDeposu(vt_).liste();
        (void)CariDeposu(vt_).toplam({});
    }

    void odeme() {
        // The customers of the ledger screen's selector.
        const QStringList musteriler = CariDeposu(vt_).musteriAdlari();
        if (musteriler.isEmpty())
            return;
        Odeme o;
        o.firmaAd = musteriler[aralik(0, int(musteriler.size()) - 1)];
        o.tur = aralik(0, 3) == 0 ? Odeme::Tur::ParaVer : Odeme::Tur::ParaAl;
        o.tutar = QString::number(aralik(1, 500));
        o.aciklama = QStringLiteral("simülasyon");
        o.kullanici = QStringLiteral("ofis");
        CariDeposu(vt_).odemeKaydet(o);
        Yaz("ODEME", o.firmaAd);
    }

    void iade() {
        QSqlQuery q = vt_.calistir(
            QStringLiteral("select SevkNo,Barkod From DetaySevk order by random() limit 1"));
        if (!q.next())
            return;
        try {
            const TopIadeSonucu s = TopIadesi(vt_).stogaGeriAl(
                q.value(0).toString(), q.value(1).toString(), QStringLiteral("ofis"), false);
            Yaz("IADE", s.barkod);
        } catch (const TopIadesi::Ret&) {
            // Shipped or returned by another station meanwhile.
        }
    }

    void cikis() {
        QList<qint64> idler;
        QStringList barkodlar;
        QSqlQuery q = vt_.calistir(QStringLiteral("select Id,Barkod From Stok order by random() "
                                                  "limit ?"),
                                   {aralik(1, 3)});
        while (q.next()) {
            idler << q.value(0).toLongLong();
            barkodlar << q.value(1).toString();
        }
        if (idler.isEmpty())
            return;
        StokCikisi(vt_, StokCikisi::DosyaYolu(klasor_)).aktar(idler);
        Yaz("CIKIS", barkodlar.join(u' '));
    }

    void giris() {
        QList<AktarimSatiri> satirlar;
        const qint64 kok = QDateTime::currentMSecsSinceEpoch() % 100000000;
        for (int i = 0, n = aralik(1, 3); i < n; ++i) {
            AktarimSatiri r;
            r.metraj = QStringLiteral("%1.50").arg(aralik(20, 80));
            r.kg = QStringLiteral("5.00");
            r.makNo = QStringLiteral("1");
            r.barkod = QStringLiteral("9%1%2")
                           .arg(kok, 8, 10, QLatin1Char('0'))
                           .arg(i, 3, 10, QLatin1Char('0'));
            r.musteri = QStringLiteral("Fason");
            r.topNo = QString::number(i + 1);
            r.data[0] = QStringLiteral("F1");
            r.tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            r.saat = QStringLiteral("10:00:00");
            r.kim = QStringLiteral("FASONCU");
            r.sira = i + 1;
            satirlar << r;
        }
        const QString dosya = QDir(klasor_).filePath(QStringLiteral("Fason/%1.xml").arg(kok));
        QDir().mkpath(QDir(klasor_).filePath(QStringLiteral("Fason")));
        StokAktarimDosyasi::yaz(dosya, satirlar);
        (void)StokGirisi(vt_).al(StokAktarimDosyasi::oku(dosya));
        QStringList barkodlar;
        for (const AktarimSatiri& r : satirlar)
            barkodlar << r.barkod;
        Yaz("GIRIS", barkodlar.join(u' '));
    }

private:
    Veritabani& vt_;
    QString klasor_;
    std::mt19937_64 rastgele_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    YavasDiskKur();
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const QString klasor = a[1];
    const QString gorev = a[2];
    const QString dur = a[4];
    SurecVeritabani veritabani;
    if (!veritabani.acVeyaSoyle(klasor))
        return 1;
    OfisGorevi g(veritabani.vt(), klasor, a[3].toULongLong());
    for (int tur = 0; !QFile::exists(dur); ++tur) {
        QElapsedTimer sure;
        sure.start();
        const auto hata = [&](const char* metin) {
            Yaz("HATA", QStringLiteral("%1 (%2 ms): %3")
                            .arg(gorev)
                            .arg(sure.elapsed())
                            .arg(QString::fromUtf8(metin)));
        };
        try {
            if (gorev == QLatin1String("okur"))
                g.oku();
            else if (gorev == QLatin1String("odeme"))
                g.odeme();
            else if (gorev == QLatin1String("iade"))
                g.iade();
            else if (gorev == QLatin1String("aktarim"))
                tur % 2 == 0 ? g.cikis() : g.giris();
            else
                return 2;
        } catch (const VeritabaniHatasi& e) {
            hata(e.what());
        } catch (const VeriPaketiHatasi& e) {
            hata(e.what());
        }
        QThread::msleep(g.aralik(100, 600));
    }
    return 0;
}
