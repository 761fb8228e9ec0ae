#include "caripdfyazici.h"

#include "core/export/pdfyazi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <iterator>

namespace {

constexpr double kIlkSatir = 108;

} // namespace

bool CariPdfYazici::yaz(const QString& dosya, const Bilgi& bilgi,
                        const QList<CariSatiri>& satirlar) {
    const kt::PdfListesi liste{
        kIlkSatir, kIlkSatir, int(satirlar.size()),
        [&](QPainter& p, int sayfa) {
            if (sayfa == 1) {
                p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 20, true, false));
                kt::PdfYaz(p, 200, 20, bilgi.baslik);
            }
            sayfaBasligi(p, bilgi, sayfa);
        },
        [&](QPainter& p, int i, int, double y) { satirYaz(p, satirlar[i], i + 1, y); }};
    return kt::PdfListesiYaz(dosya, liste, &hata_);
}

void CariPdfYazici::sayfaBasligi(QPainter& p, const Bilgi& bilgi, int sayfa) const {
    p.setPen(Qt::black);
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 10, false, true));
    kt::PdfYaz(p, 50, 60, QStringLiteral("SAYFA ") + QString::number(sayfa));
    kt::PdfYaz(p, 480, 60, bilgi.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    kt::PdfYaz(p, 50, 72, QStringLiteral("Toplam Borç : ") + bilgi.bakiye);
    p.drawLine(QPointF(30, 85), QPointF(570, 85));
    p.drawLine(QPointF(30, 100), QPointF(560, 100));
    p.setPen(QColor(0, 0, 139));
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Times New Roman"), 10, true, true));
    const struct {
        double x;
        const char* metin;
    } basliklar[] = {{30, "Sıra"},       {80, "Firma"},        {170, "Sevk No"}, {250, "Açıklama"},
                     {360, "Borç Para"}, {440, "Ödenen Para"}, {500, "Tarih"}};
    for (const auto& b : basliklar)
        kt::PdfYaz(p, b.x, 88, QString::fromUtf8(b.metin));
    p.setPen(Qt::black);
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 7, false, false));
}

void CariPdfYazici::satirYaz(QPainter& p, const CariSatiri& r, int siraNo, double y) const {
    if (siraNo % 2 == 0)
        p.fillRect(QRectF(30, y - 1, 540, kt::PdfSatirAraligi), QColor(235, 235, 235));
    const double xler[] = {30, 80, 170, 250, 360, 440, 500};
    const QString metinler[] = {
        QString::number(siraNo), r.firmaAd,  r.sevkNo, r.aciklama, r.tutarMetni,
        r.aTutarMetni,           r.tarihSaat};
    for (size_t i = 0; i < std::size(xler); ++i)
        kt::PdfYaz(p, xler[i], y, metinler[i]);
}
