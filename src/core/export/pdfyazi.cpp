#include "pdfyazi.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kt {

namespace {

constexpr double SayfaSonu = 800;

} // namespace

void PdfSayfasiKur(QPdfWriter& pdf) {
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator(QStringLiteral("KuponTakip"));
}

QFont PdfYaziTipi(const QString& aile, double punto, bool kalin, bool egik) {
    QFont f(aile);
    f.setPointSizeF(punto);
    f.setBold(kalin);
    f.setItalic(egik);
    return f;
}

void PdfYaz(QPainter& p, double x, double y, const QString& metin) {
    p.drawText(QPointF(x, y + QFontMetricsF(p.font()).ascent()), metin);
}

bool PdfListesiYaz(const QString& dosya, const PdfListesi& liste, QString* hata) {
    QPdfWriter pdf(dosya);
    PdfSayfasiKur(pdf);
    QPainter p;
    if (!p.begin(&pdf)) {
        *hata = QStringLiteral("PDF dosyası açılamadı: ") + dosya;
        return false;
    }
    int sayfa = 1;
    liste.sayfaBasi(p, sayfa);
    // The running position moves before each row: a row is written while the
    // position before it has not passed the page's end.
    double konum = liste.ilkSayfaSatiri - PdfSatirAraligi;
    int sayfadaki = 0;
    for (int i = 0; i < liste.satirSayisi; ++i) {
        if (konum > SayfaSonu) {
            pdf.newPage();
            liste.sayfaBasi(p, ++sayfa);
            konum = liste.sonrakiSayfaSatiri - PdfSatirAraligi;
            sayfadaki = 0;
        }
        konum += PdfSatirAraligi;
        liste.satir(p, i, sayfadaki++, konum);
    }
    p.end();
    return true;
}

} // namespace kt
