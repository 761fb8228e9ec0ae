#include "izgarabasligi.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kDugmeGenisligi = 16;
}

IzgaraBasligi::IzgaraBasligi(QWidget* ust) : QHeaderView(Qt::Horizontal, ust) {
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setAcceptDrops(true);
    setHighlightSections(false);
}

void IzgaraBasligi::setFiltreliSutunlar(const QSet<int>& sutunlar) {
    filtreli_ = sutunlar;
    viewport()->update();
}

QRect IzgaraBasligi::filtreDugmesi(int bolum) const {
    const int sol = sectionViewportPosition(bolum) + sectionSize(bolum) - kDugmeGenisligi;
    return QRect(sol, 0, kDugmeGenisligi, height());
}

void IzgaraBasligi::paintSection(QPainter* boyaci, const QRect& alan, int bolum) const {
    boyaci->save();
    QHeaderView::paintSection(boyaci, alan, bolum);
    boyaci->restore();
    const QRect dugme(alan.right() - kDugmeGenisligi + 1, alan.top(), kDugmeGenisligi,
                      alan.height());
    boyaci->save();
    boyaci->setPen(filtreli_.contains(bolum) ? QColor(Qt::blue) : palette().color(QPalette::Mid));
    boyaci->drawText(dugme, Qt::AlignCenter, QStringLiteral("▾"));
    boyaci->restore();
}

void IzgaraBasligi::mousePressEvent(QMouseEvent* olay) {
    const int bolum = logicalIndexAt(olay->position().toPoint());
    if (olay->button() == Qt::LeftButton && bolum >= 0 &&
        filtreDugmesi(bolum).contains(olay->position().toPoint())) {
        emit filtreDugmesiTiklandi(bolum, mapToGlobal(filtreDugmesi(bolum).bottomLeft()));
        return;
    }
    basilanYer_ = olay->position().toPoint();
    basilanBolum_ = olay->button() == Qt::LeftButton ? bolum : -1;
    QHeaderView::mousePressEvent(olay);
}

void IzgaraBasligi::mouseMoveEvent(QMouseEvent* olay) {
    const bool surukleme = basilanBolum_ >= 0 && (olay->buttons() & Qt::LeftButton) &&
                           (olay->position().toPoint() - basilanYer_).manhattanLength() >=
                               QApplication::startDragDistance();
    if (!surukleme) {
        QHeaderView::mouseMoveEvent(olay);
        return;
    }
    const int bolum = basilanBolum_;
    basilanBolum_ = -1;
    auto* veri = new QMimeData;
    veri->setData(SutunMimeTuru, QByteArray::number(bolum));
    auto* drag = new QDrag(this);
    drag->setMimeData(veri);
    drag->exec(Qt::MoveAction);
}

void IzgaraBasligi::mouseReleaseEvent(QMouseEvent* olay) {
    basilanBolum_ = -1;
    QHeaderView::mouseReleaseEvent(olay);
}

void IzgaraBasligi::dragEnterEvent(QDragEnterEvent* olay) {
    if (olay->mimeData()->hasFormat(SutunMimeTuru) && olay->source() != this)
        olay->acceptProposedAction();
}

void IzgaraBasligi::dragMoveEvent(QDragMoveEvent* olay) {
    if (olay->mimeData()->hasFormat(SutunMimeTuru) && olay->source() != this)
        olay->acceptProposedAction();
}

void IzgaraBasligi::dropEvent(QDropEvent* olay) {
    bool sayi = false;
    const int sutun = olay->mimeData()->data(SutunMimeTuru).toInt(&sayi);
    if (sayi && olay->source() != this) {
        olay->acceptProposedAction();
        emit grupBirakildi(sutun);
    }
}
