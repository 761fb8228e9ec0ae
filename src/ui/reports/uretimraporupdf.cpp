#include "uretimraporupdf.h"

#include "core/export/pdfyazi.h"
#include "uretimgrafigi.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace {

constexpr double kUretimSol = 30;
constexpr double kUretimGenislik = 535;
constexpr double kUretimGrafikUst = 80;
constexpr double kUretimGrafikBoyu = 300;

QString uretimHucresi(const kt::DisaAktarimTablosu& t, qsizetype satir, qsizetype sutun) {
    const QVariant h = t.satirlar.value(satir).value(sutun);
    if (kt::DisaAktarimTablosu::turu(h) == kt::DisaAktarimTablosu::HucreTuru::Sayi) {
        const QString gorunen = t.gorunen(satir, sutun);
        return gorunen.isEmpty() ? h.toString() : gorunen;
    }
    return h.toString();
}

// The chart laid out at the page's size, whatever size it has on the screen
// (its axes, title and legend are placed by its layout).
void grafigiCiz(QPainter& p, UretimGrafigi& grafik) {
    QChart* c = grafik.chart();
    const QSizeF ekranda = c->size();
    const QSizeF sayfada(kUretimGenislik * 2, kUretimGrafikBoyu * 2);
    c->resize(sayfada);
    if (QGraphicsLayout* duzen = c->layout())
        duzen->activate();
    c->scene()->render(&p, QRectF(kUretimSol, kUretimGrafikUst, kUretimGenislik, kUretimGrafikBoyu),
                       QRectF(c->pos(), sayfada));
    c->resize(ekranda);
}

} // namespace

bool UretimRaporuPdf::yaz(const QString& dosya, const Bilgi& bilgi, UretimGrafigi& grafik,
                          const kt::DisaAktarimTablosu& tablo, QString* hata) {
    const QFont yazi = kt::PdfYaziTipi(QStringLiteral("DejaVu Sans"), 7.5, false, false);
    const QFont kalin = kt::PdfYaziTipi(QStringLiteral("DejaVu Sans"), 7.5, true, false);
    QList<QVariantList> govde = tablo.satirlar;
    if (!tablo.altBilgi.isEmpty())
        govde << tablo.altBilgi;
    const auto hucre = [&](qsizetype satir, qsizetype sutun) {
        return satir < tablo.satirlar.size() ? uretimHucresi(tablo, satir, sutun)
                                             : govde[satir].value(sutun).toString();
    };
    // Each column as wide as its widest text, the whole narrowed to the page.
    const qsizetype sutunlar = tablo.sutunSayisi();
    QList<double> x(sutunlar + 1, kUretimSol);
    {
        const QFontMetricsF olcu(kalin);
        QList<double> genislik(sutunlar, 0);
        for (qsizetype s = 0; s < sutunlar; ++s) {
            genislik[s] = olcu.horizontalAdvance(tablo.basliklar.value(s));
            for (qsizetype i = 0; i < govde.size(); ++i)
                genislik[s] = std::max(genislik[s], olcu.horizontalAdvance(hucre(i, s)));
            genislik[s] += 8;
        }
        double toplam = 0;
        for (const double g : std::as_const(genislik))
            toplam += g;
        const double oran = toplam > kUretimGenislik ? kUretimGenislik / toplam : 1;
        for (qsizetype s = 0; s < sutunlar; ++s)
            x[s + 1] = x[s] + genislik[s] * oran;
    }
    const auto basliklar = [&](QPainter& p, double y) {
        p.setFont(kalin);
        for (qsizetype s = 0; s < tablo.basliklar.size(); ++s)
            kt::PdfYaz(p, x[s], y, tablo.basliklar[s]);
        p.drawLine(QPointF(kUretimSol, y + 11), QPointF(kUretimSol + kUretimGenislik, y + 11));
    };
    const double ilkSatir = kUretimGrafikUst + kUretimGrafikBoyu + 30;
    kt::PdfListesi liste{
        ilkSatir,
        60,
        int(govde.size()),
        [&](QPainter& p, int sayfa) {
            if (sayfa == 1) {
                p.setFont(kt::PdfYaziTipi(QStringLiteral("DejaVu Sans"), 14, true, false));
                kt::PdfYaz(p, kUretimSol, 30, bilgi.baslik);
                p.setFont(yazi);
                kt::PdfYaz(p, kUretimSol, 52, bilgi.donem);
                grafigiCiz(p, grafik);
                basliklar(p, ilkSatir - 16);
            } else {
                p.setFont(yazi);
                kt::PdfYaz(p, kUretimSol, 25,
                           bilgi.baslik + QStringLiteral("  -  Sayfa %1").arg(sayfa));
                basliklar(p, 44);
            }
        },
        [&](QPainter& p, int i, int, double y) {
            const bool altBilgi = i >= tablo.satirlar.size();
            p.setFont(altBilgi ? kalin : yazi);
            for (qsizetype s = 0; s < std::min(govde[i].size(), sutunlar); ++s)
                kt::PdfYaz(p, x[s], y, hucre(i, s));
        },
    };
    return kt::PdfListesiYaz(dosya, liste, hata);
}
