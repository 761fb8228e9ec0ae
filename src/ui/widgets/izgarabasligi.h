#pragma once

#include <QHeaderView>
#include <QPoint>
#include <QSet>

// The column header of the shared list grid: a filter button at the right end
// of every section, sections that can be dragged out to the group panel, and
// group chips dragged back onto it.
class IzgaraBasligi : public QHeaderView {
    Q_OBJECT
public:
    static inline const QString SutunMimeTuru = QStringLiteral("application/x-kupontakip-sutun");

    explicit IzgaraBasligi(QWidget* ust = nullptr);

    void setFiltreliSutunlar(const QSet<int>& sutunlar);
    // The filter button's area of a section, in header coordinates.
    QRect filtreDugmesi(int bolum) const;

signals:
    void filtreDugmesiTiklandi(int bolum, const QPoint& konum);
    // A group chip was dragged back onto the header.
    void grupBirakildi(int sutun);

protected:
    void paintSection(QPainter* boyaci, const QRect& alan, int bolum) const override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void dragEnterEvent(QDragEnterEvent* olay) override;
    void dragMoveEvent(QDragMoveEvent* olay) override;
    void dropEvent(QDropEvent* olay) override;

private:
    QSet<int> filtreli_;
    QPoint basilanYer_;
    int basilanBolum_ = -1;
};
