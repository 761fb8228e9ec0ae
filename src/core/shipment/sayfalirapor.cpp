#include "sayfalirapor.h"

#include "mmkalem.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

bool SayfaliRapor::ciz(QPagedPaintDevice& cihaz) const {
    cihaz.setPageLayout(sayfaDuzeni());
    QPainter ressam;
    if (!ressam.begin(&cihaz))
        return false;
    ressam.setRenderHint(QPainter::Antialiasing);
    MmKalem kalem(ressam, cihaz.logicalDpiX(), cihaz.logicalDpiY());
    const int sayfalar = sayfaSayisi();
    for (int s = 1; s <= sayfalar; ++s) {
        if (s > 1 && !cihaz.newPage())
            return false;
        sayfaCiz(kalem, s);
    }
    return ressam.end();
}

QPageLayout SayfaliRapor::duzen(double genislikMm, double yukseklikMm, const QString& ad) {
    const QPageSize boyut(QSizeF(genislikMm, yukseklikMm), QPageSize::Millimeter, ad,
                          QPageSize::ExactMatch);
    // The bands are 190 mm wide from the 12.7 mm left margin, so the right margin
    // is what is left (7.3 mm); with a wider one a printer or the preview would
    // cut the last column.
    return QPageLayout(boyut, QPageLayout::Portrait, QMarginsF(12.7, 10, 7.3, 18.7),
                       QPageLayout::Millimeter);
}
