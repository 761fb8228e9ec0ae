#include "mmkalem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {

constexpr double MmInc = 25.4;
constexpr double IcBosluk = 0.8; // mm between a column's edge and its text

} // namespace

MmKalem::MmKalem(QPainter& ressam, double dpiX, double dpiY)
    : ressam_(ressam), x_(dpiX / MmInc), y_(dpiY / MmInc) {}

QFont MmKalem::yazi(double punto, bool kalin, bool altiCizili) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(punto);
    f.setBold(kalin);
    f.setUnderline(altiCizili);
    f.setKerning(false);
    return f;
}

QRectF MmKalem::cihazda(const QRectF& mm) const {
    return {mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_};
}

void MmKalem::metin(const QRectF& kutuMm, const QString& metin, const QFont& yazi,
                    Qt::Alignment hiza) {
    if (metin.isEmpty())
        return;
    ressam_.setFont(yazi);
    const QRectF kutu = cihazda(kutuMm.adjusted(IcBosluk, 0, -IcBosluk, 0));
    const QFontMetricsF olcu(yazi, ressam_.device());
    const QString sigan = olcu.elidedText(metin, Qt::ElideRight, kutu.width());
    ressam_.drawText(kutu, int(hiza) | Qt::TextSingleLine, sigan);
}

void MmKalem::sarmaliMetin(const QRectF& kutuMm, const QString& metin, const QFont& yazi) {
    ressam_.setFont(yazi);
    const QRectF kutu = cihazda(kutuMm.adjusted(IcBosluk, 0, -IcBosluk, 0));
    ressam_.save();
    ressam_.setClipRect(kutu);
    ressam_.drawText(kutu, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, metin);
    ressam_.restore();
}

void MmKalem::cizgi(double x1, double y1, double x2, double y2, double kalinlikMm) {
    ressam_.setPen(QPen(Qt::black, kalinlikMm * x_));
    ressam_.drawLine(QPointF(x1 * x_, y1 * y_), QPointF(x2 * x_, y2 * y_));
}

void MmKalem::cerceve(const QRectF& kutuMm, double kalinlikMm) {
    ressam_.setPen(QPen(Qt::black, kalinlikMm * x_));
    ressam_.setBrush(Qt::NoBrush);
    ressam_.drawRect(cihazda(kutuMm));
}
