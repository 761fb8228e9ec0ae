#pragma once

#include "core/devices/etiketsablonu.h"

#include <QImage>
#include <QWidget>

class EtiketResmi;

// "SON ETİKET": the last printed label drawn from the bytes the printer got,
// so the operator can hold it against the label on the roll.
class SonEtiketPaneli : public QWidget {
    Q_OBJECT
public:
    explicit SonEtiketPaneli(QWidget* parent = nullptr);

    void goster(const QByteArray& veri, EtiketDili dil);
    // The full-size picture; null before the first label.
    const QImage& resim() const;

private:
    EtiketResmi* gorunum_ = nullptr;
};
