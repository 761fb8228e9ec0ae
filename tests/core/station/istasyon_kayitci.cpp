// Records rolls through the station's print action into one SQLite file, as a
// separate station process would: istasyon_kayitci <folder> <machine> <count>
// [bagli | saat] [lot]. A busy database is waited for, as the screen's waiting
// state does. Each action is a new second unless "saat" takes the real clock; a
// barcode taken by the other station is then tried again, as an operator
// would. "bagli" records lot 4711 unless a lot is given. KT_HAZIR names a file
// it writes just before the first roll; with KT_BASLA it then waits for that
// file, as a station already open waits for its operator. Prints: recorded,
// busy answers, refusals, labels printed.
//
// For the plant-day simulator, which kills and restarts it: KT_ETIKETLER names
// a file each label the printer takes is appended to (one line a label, its
// lines joined by '|'), and while the file KT_YAZICI_DUR names exists that
// printer takes no bytes; KT_YAZICI_PORT names a serial port the station
// prints to instead, through its own serial printer output. The station stops
// after its current roll once the file KT_DUR names exists; KT_OLAYLAR=1
// prints a line per event as it happens (KAYIT <barcode>, ETIKETSIZ <barcode>,
// BEKLE, DEVAM <ms waited>); KT_ARALIK_MS is the mean pause after a roll, the
// machine folding the next. Rolls stored without their label are marked in
// the folder's "Etiketsiz.txt", as the station marks them. KT_ACILIS: see surecortami.h;
// KT_YAVAS_DISK: yavasdisk.h.

#include "core/devices/etiketciktisi.h"
#include "core/devices/seriport.h"
#include "core/station/etiketsiztoplar.h"
#include "istasyonortami.h"
#include "surecortami.h"
#include "yavasdisk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace {

// The plant's printer: what it takes goes to a file at once, so a station
// killed right after the print leaves its label behind as paper would.
struct DosyayaYazanYazici : YakalayanYazici {
    QString dosya;
    QString durIsareti;
    bool yazdir(const QStringList& satirlar) override {
        if (!durIsareti.isEmpty() && QFile::exists(durIsareti)) {
            hata = QStringLiteral("yazıcı bayt almıyor");
            return false;
        }
        hata.clear();
        if (!dosya.isEmpty()) {
            QFile f(dosya);
            if (!f.open(QIODevice::Append))
                return false;
            f.write(satirlar.join(u'|').toUtf8() + '\n');
            f.close();
        }
        return YakalayanYazici::yazdir(satirlar);
    }
};

void Olay(const char* bicim, const QString& deger = {}) {
    static const bool acik = qEnvironmentVariableIsSet("KT_OLAYLAR");
    if (!acik)
        return;
    std::printf(bicim, qPrintable(deger));
    std::fflush(stdout);
}

bool Durdurulsun() {
    static const QString dur = qEnvironmentVariable("KT_DUR");
    return !dur.isEmpty() && QFile::exists(dur);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    YavasDiskKur();
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const QString klasor = a[1];
    SurecVeritabani veritabani;
    if (!veritabani.acVeyaSoyle(klasor))
        return 1;
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, veritabani.vt(), klasor);
    b.ayarlar.MakinaNo = a[2].toInt();
    const QString kip = a.value(4);
    if (kip == QLatin1String("bagli")) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = QStringLiteral("Parti No");
    }
    DosyayaYazanYazici dosyaYazici;
    dosyaYazici.dosya = qEnvironmentVariable("KT_ETIKETLER");
    dosyaYazici.durIsareti = qEnvironmentVariable("KT_YAZICI_DUR");
    // The station's own serial printer output on the port KT_YAZICI_PORT names.
    SeriPort port;
    EtiketCiktisi zpl;
    PortEtiketYazici seriYazici(zpl);
    const QString yaziciPortu = qEnvironmentVariable("KT_YAZICI_PORT");
    if (!yaziciPortu.isEmpty()) {
        port.setCihaz(yaziciPortu);
        if (!port.ac())
            std::fprintf(stderr, "printer port: %s\n", qPrintable(port.sonHata()));
        zpl.ZplComPort = &port;
        zpl.BaglantiYeri = EtiketCiktisi::btComPort;
    }
    EtiketYazici& yazici =
        yaziciPortu.isEmpty() ? static_cast<EtiketYazici&>(dosyaYazici) : seriYazici;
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
    // The rolls stored without their label are marked as the station marks them.
    EtiketsizToplar etiketsizler(klasor + u'/' + EtiketsizToplar::dosyaAdi());
    islem.setEtiketsizler(&etiketsizler);
    YazdirGirdisi g;
    g.alanlar = {a.size() > 5 ? a[5] : QStringLiteral("4711"), "", "", "", "", ""};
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
    QElapsedTimer bekleme;
    const int aralik = qEnvironmentVariableIntValue("KT_ARALIK_MS");
    while (kayit < hedef && !Durdurulsun()) {
        const YazdirSonucu s = islem.yazdir(g);
        if (s.durum != YazdirSonucu::Durum::Mesgul && bekleme.isValid()) {
            Olay("DEVAM %s\n", QString::number(bekleme.elapsed()));
            bekleme.invalidate();
        }
        if (s.durum == YazdirSonucu::Durum::Kaydedildi) {
            ++kayit;
            Olay(s.etiketHatasi.isEmpty() ? "KAYIT %s\n" : "ETIKETSIZ %s\n", s.barkod);
            if (aralik > 0)
                QThread::msleep(QRandomGenerator::global()->bounded(2 * aralik));
        } else if (s.durum == YazdirSonucu::Durum::Mesgul) {
            if (!bekleme.isValid()) {
                bekleme.start();
                Olay("BEKLE\n");
            }
            ++mesgul;
            // The screen tests again on its wait timer; the suite's tests poll
            // faster so that they run short.
            QThread::msleep(qEnvironmentVariableIsSet("KT_OLAYLAR") ? YazdirIslemi::BeklemeAraligiMs
                                                                    : 1);
        } else if (s.durum == YazdirSonucu::Durum::BarkodVar) {
            ++red;
            QThread::msleep(20);
        } else {
            std::fprintf(stderr, "failed: %d %s\n", int(s.durum), qPrintable(s.metin));
            return 1;
        }
    }
    std::printf("%d %d %d %d\n", kayit, mesgul, red, int(dosyaYazici.etiketler.size()));
    return 0;
}
