#include "export/pdfyazi.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kt {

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

} // namespace kt
