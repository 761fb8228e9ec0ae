#pragma once

#include <QColor>
#include <QLabel>

// A label drawn with light and dark shading for a raised or sunken look.
class TmyLabel3d : public QLabel {
    Q_OBJECT
public:
    explicit TmyLabel3d(const QString& metin = {}, QWidget* parent = nullptr);

    void setGolgeRenkleri(const QColor& solUst, const QColor& sagAlt);
    void setGolgeKaydirma(int yatay, int dikey);
    void setUcBoyutlu(bool acik);
    bool ucBoyutlu() const { return ucBoyutlu_; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QColor solUst_{Qt::white};
    QColor sagAlt_{Qt::darkGray};
    int yatay_ = 1;
    int dikey_ = 1;
    bool ucBoyutlu_ = true;
};
