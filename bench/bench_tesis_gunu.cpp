// A plant's day under faults (bench/tesis): machine stations, shipping
// stations and the office as processes on one database, killed at random from
// a printed seed, with the invariants checked after each restart and at the
// end. Prints the rolls per second, the longest station wait and the
// invariants' result; exits 1 when an invariant broke.
//
// The full day (10 stations, 4 shipping stations, 3,000 rolls, 100
// shipments, a fault every 1.5 to 4.5 s) is the default: bench_tesis_gunu.
// The test suite's short day: --istasyon 4 --sevk-istasyonu 2 --top 0
// --sevk 0 --sure 45 --kesme-araligi 2500. A failing day again: the same
// options with --tohum <the printed seed>.

#include "tesis/tesisgunu.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString hata;
    const std::optional<TesisAyarlari> ayarlar = TesisAyarlari::oku(app.arguments(), &hata);
    if (!ayarlar) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(hata), qPrintable(TesisAyarlari::kullanim()));
        return 2;
    }
    TesisGunu gun(*ayarlar);
    const std::optional<TesisGunu::Sonuc> s = gun.calistir();
    if (!s)
        return 2;
    std::printf("tohum %llu: %d top, %d sevk, %d öldürme, %.1f s\n",
                static_cast<unsigned long long>(ayarlar->tohum), s->toplar, s->sevkler,
                s->oldurmeler, s->saniye);
    std::printf("saniyede top: %.2f\n", s->saniye > 0 ? s->toplar / s->saniye : 0.0);
    std::printf("en uzun istasyon beklemesi: %lld ms\n",
                static_cast<long long>(s->enUzunBeklemeMs));
    QStringList ofis;
    for (auto i = s->ofisIsleri.cbegin(); i != s->ofisIsleri.cend(); ++i)
        ofis << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
    for (auto i = s->ofisRetleri.cbegin(); i != s->ofisRetleri.cend(); ++i)
        ofis << QStringLiteral("%1 reddedildi %2").arg(i.key()).arg(i.value());
    std::printf("ofis: %s\n", qPrintable(ofis.join(QStringLiteral(", "))));
    std::printf("değişmezler: %s (%lld ihlal, kapalı denetimlerde %lld açık hata)\n",
                s->ihlaller.isEmpty() ? "tamam" : "BOZUK",
                static_cast<long long>(s->ihlaller.size()),
                static_cast<long long>(s->acikHatalar.size()));
    if (!s->ihlaller.isEmpty())
        std::printf("tekrar: %s\n",
                    qPrintable(TesisAyarlari::tekrarKomutu(app.arguments(), ayarlar->tohum)));
    return s->ihlaller.isEmpty() ? 0 : 1;
}
