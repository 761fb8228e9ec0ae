#include "bildirimgosterici.h"

#include "bildirimpenceresi.h"
#include "core/util/bildirim.h"

#include <QApplication>
#include <QFrame>
#include <QPropertyAnimation>
#include <QTimer>

namespace kt {

namespace {

// The slide's pace: four pixels a millisecond.
constexpr int PikselPerMs = 4;

} // namespace

BildirimGosterici::BildirimGosterici(QObject* parent) : QObject(parent) {
    connect(&Bildirim::merkez(), &Bildirim::bildirimIstendi, this, &BildirimGosterici::ekle);
}

BildirimGosterici::~BildirimGosterici() {
    delete pencere_.data();
}

QWidget* BildirimGosterici::pencere() const {
    return pencere_.data();
}

void BildirimGosterici::ekle(const QString& baslik, const QString& metin, const QColor& renk,
                             int sureOndaSaniye) {
    kuyruk_.append({baslik, metin, renk, sureOndaSaniye});
    if (!pencere_)
        siradakiniGoster();
}

void BildirimGosterici::siradakiniGoster() {
    if (kuyruk_.isEmpty())
        return;
    const Bildirim::Bekleyen b = kuyruk_.takeFirst();
    QFrame* pencere = KayanBildirimKur(b.baslik, b.metin, b.renk);
    QPoint ust;
    if (!KayanBildirimKonumlari(pencere->height(), &alt_, &ust)) {
        delete pencere;
        kuyruk_.clear(); // no screen: the notices have nowhere to appear
        return;
    }
    QApplication::beep();
    pencere_ = pencere;
    pencere_->move(alt_);
    pencere_->show();
    const int sureMs = qMax(0, b.sureOndaSaniye) * 100;
    kaydir(ust, [this, sureMs] { QTimer::singleShot(sureMs, this, &BildirimGosterici::kapat); });
}

void BildirimGosterici::kaydir(const QPoint& hedef, const std::function<void()>& sonra) {
    if (!pencere_) {
        sonra(); // closed from outside: go on with the queue
        return;
    }
    auto* kayma = new QPropertyAnimation(pencere_.data(), "pos", pencere_.data());
    kayma->setEndValue(hedef);
    kayma->setDuration(qMax(1, (pencere_->pos() - hedef).manhattanLength() / PikselPerMs));
    connect(kayma, &QPropertyAnimation::finished, this, sonra);
    kayma->start(QAbstractAnimation::DeleteWhenStopped);
}

void BildirimGosterici::kapat() {
    kaydir(alt_, [this] {
        delete pencere_.data();
        siradakiniGoster();
    });
}

} // namespace kt
