#pragma once

#include <QImage>
#include <QLabel>
#include <QStringList>

// A label picture scaled to the room it has; the full-size picture is kept,
// and what the picture could not show is in its tool tip.
class EtiketResmi : public QLabel {
    Q_OBJECT
public:
    explicit EtiketResmi(QWidget* parent = nullptr);

    void goster(const QImage& resim, const QStringList& uyarilar = {});
    // A line of text in place of a picture (no label yet, a template missing).
    void metinGoster(const QString& metin);
    const QImage& resim() const { return resim_; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void olcekle();

    QImage resim_;
};
