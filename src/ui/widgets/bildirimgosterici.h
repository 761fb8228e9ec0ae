#pragma once

#include "core/util/bildirim.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QFrame;
class QWidget;

namespace kt {

// Shows the notices queued through kt::Bildirim as slide-up notices, one after
// another. It never waits in a nested event loop: the window moves by an
// animation and a timer ends its stay, so whatever the operator does meanwhile
// runs in the program's own loop.
class BildirimGosterici : public QObject {
    Q_OBJECT
public:
    explicit BildirimGosterici(QObject* parent = nullptr);
    ~BildirimGosterici() override;

    // The notice on screen, if any.
    QWidget* pencere() const;
    int bekleyenSayisi() const { return int(kuyruk_.size()); }

private:
    void ekle(const QString& baslik, const QString& metin, const QColor& renk, int sureOndaSaniye);
    void siradakiniGoster();
    void kaydir(const QPoint& hedef, const std::function<void()>& sonra);
    void kapat();

    QList<Bildirim::Bekleyen> kuyruk_;
    QPointer<QFrame> pencere_;
    QPoint alt_;
};

} // namespace kt
