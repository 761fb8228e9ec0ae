#include "etiketresmi.h"

#include <QPixmap>

EtiketResmi::EtiketResmi(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setMinimumSize(160, 80);
    setWordWrap(true);
}

void EtiketResmi::goster(const QImage& resim, const QStringList& uyarilar) {
    resim_ = resim;
    setToolTip(uyarilar.join(QLatin1Char('\n')));
    olcekle();
}

void EtiketResmi::metinGoster(const QString& metin) {
    resim_ = QImage();
    setToolTip(QString());
    setPixmap(QPixmap());
    setText(metin);
}

void EtiketResmi::resizeEvent(QResizeEvent* olay) {
    QLabel::resizeEvent(olay);
    olcekle();
}

void EtiketResmi::olcekle() {
    if (resim_.isNull())
        return;
    // Printer dots are far smaller than screen pixels: scale down smoothly.
    setPixmap(QPixmap::fromImage(
        resim_.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
