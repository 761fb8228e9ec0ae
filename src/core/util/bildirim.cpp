#include "bildirim.h"

#include <QMetaObject>
#include <utility>

namespace kt {

Bildirim& Bildirim::merkez() {
    static Bildirim tek;
    return tek;
}

void Bildirim::goster(const QString& baslik, const QString& metin, const QColor& renk,
                      int sureOndaSaniye) {
    Bildirim& m = merkez();
    const bool ilk = m.kuyruk_.isEmpty();
    m.kuyruk_.append({baslik, metin, renk, sureOndaSaniye});
    if (ilk)
        QMetaObject::invokeMethod(&m, &Bildirim::duyur, Qt::QueuedConnection);
}

void Bildirim::duyur() {
    // A listener may queue a further notice; it waits for the next turn.
    const QList<Bekleyen> bekleyenler = std::exchange(kuyruk_, {});
    for (const Bekleyen& b : bekleyenler)
        emit bildirimIstendi(b.baslik, b.metin, b.renk, b.sureOndaSaniye);
}

} // namespace kt
