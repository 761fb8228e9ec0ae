// Drawing one label preview: the sample ZPL roll label filled with sample
// values, drawn and checked for fields that would be cut (what the station
// does for each label it prints, goal under 1 ms), a ZPL label of 20 text
// fields, a Code 128 and a QR code at 203 dpi, and the same kind of label in
// EPL; then hostile data, each drawn once. Prints the median,
// least and most of kTekrar drawings after one warm-up (fonts load once per
// process). A plain timed loop that prints its figures; not a test.

#include "benchortami.h"
#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketornegi.h"
#include "core/devices/etiketsablonu.h"
#include "kaynakklasoru.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kTekrar = 50;

QByteArray ZplEtiketi() {
    QByteArray s = "^XA^CI28^PW800^LL600^LH0,0";
    for (int i = 0; i < 20; ++i) {
        const int x = i < 10 ? 20 : 410;
        const int y = 20 + (i % 10) * 34;
        s += "^FO" + QByteArray::number(x) + "," + QByteArray::number(y) + "^A0N,28,28^FDAlan " +
             QByteArray::number(i + 1) + ": Şule Tekstil 4711^FS";
    }
    s += "^FO20,370^BY3^BCN,110,Y,N,N,A^FD10328170632^FS";
    s += "^FO560,370^BQN,2,5^FDQA,10328170632 125.30 m^FS";
    s += "^PQ1^XZ";
    return s;
}

QByteArray EplEtiketi() {
    QByteArray s = "N\r\nq800\r\nQ600,24\r\n";
    for (int i = 0; i < 20; ++i) {
        const int x = i < 10 ? 20 : 410;
        const int y = 20 + (i % 10) * 34;
        s += "A" + QByteArray::number(x) + "," + QByteArray::number(y) + ",0,3,1,1,N,\"Alan " +
             QByteArray::number(i + 1) + ": Tekstil 4711\"\r\n";
    }
    s += "B20,370,0,1,3,6,110,B,\"10328170632\"\r\nB450,370,0,E30,3,6,110,B,\"590123412345\"\r\n";
    s += "P1\r\n";
    return s;
}

QByteArray OrnekZplEtiketi() {
    const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(
        QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/test.zvos"));
    if (!s.tamam()) {
        std::fprintf(stderr, "sample template: %s\n", qPrintable(s.hataMetni()));
        std::exit(1);
    }
    const EtiketGirdisi g = EtiketOrnegi::girdi(EtiketCiktiAyari{}, EtiketDili::ZPL,
                                                QDateTime(QDate(2024, 3, 28), QTime(17, 6, 32)));
    return EtiketOrnegi::doldur(s.satirlar(), g);
}

void Olc(const char* ad, const QByteArray& veri, EtiketDili dil, const char* hedef = "20 ms") {
    EtiketOnizlemeAyari ayar;
    ayar.dil = dil;
    EtiketOnizleyici::ciz(veri, ayar);
    std::vector<double> sureler;
    for (int i = 0; i < kTekrar; ++i) {
        QElapsedTimer t;
        t.start();
        const EtiketOnizlemesi o = EtiketOnizleyici::ciz(veri, ayar);
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!o.uyarilar.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", ad, qPrintable(o.uyarilar.join(QLatin1Char(' '))));
            std::exit(1);
        }
    }
    std::printf("etiket_onizleme %-32s median=%7.3f ms  min=%7.3f ms  max=%7.3f ms  (%d drawings, "
                "goal <= %s)\n",
                ad, Ortanca(sureler), *std::min_element(sureler.begin(), sureler.end()),
                *std::max_element(sureler.begin(), sureler.end()), kTekrar, hedef);
    std::fflush(stdout);
}

// Hostile data: random commands, a long wrapped text, bare carets. Each is
// drawn once; the figure is the time of that one drawing.
QByteArray RastgeleZpl(qsizetype boyut) {
    static const char parca[] = "0123456789,,,,NRIBYAZFOTDSGBCLHQ_ -\\&";
    std::mt19937 r(42);
    QByteArray s;
    s.reserve(boyut + 32);
    while (s.size() < boyut) {
        s += r() % 4 ? '^' : '~';
        const int n = int(r() % 24);
        for (int i = 0; i < n; ++i)
            s += parca[r() % (sizeof(parca) - 1)];
    }
    return s;
}

void OlcBirKez(const char* ad, const QByteArray& veri) {
    QElapsedTimer t;
    t.start();
    const EtiketOnizlemesi o = EtiketOnizleyici::ciz(veri);
    std::printf("etiket_onizleme %-32s once=%9.3f ms  (%lld bytes, %lld steps, goal <= 1000 ms "
                "a MB)\n",
                ad, double(t.nsecsElapsed()) / 1e6, qlonglong(veri.size()), qlonglong(o.adim));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    Olc("sample ZPL label, drawn+checked", OrnekZplEtiketi(), EtiketDili::ZPL, "1 ms");
    Olc("ZPL 20 fields+Code128+QR 203dpi", ZplEtiketi(), EtiketDili::ZPL);
    Olc("EPL 20 fields+Code128+EAN13 203dpi", EplEtiketi(), EtiketDili::EPL);
    OlcBirKez("1 MB random commands", RastgeleZpl(1 << 20));
    OlcBirKez("5 MB random commands", RastgeleZpl(5 << 20));
    OlcBirKez("5,000-character ^FB", "^XA^FO10,10^A0N,30,30^FB700,3,0,L^FD" +
                                         QByteArray("KUMAS ").repeated(850) + "^FS^XZ");
    OlcBirKez("40 KB bare carets", QByteArray(40 << 10, '^'));
    return 0;
}
