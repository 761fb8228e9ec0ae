#include "bildirim.h"

namespace kt {

Bildirim& Bildirim::merkez() {
    static Bildirim tek;
    return tek;
}

void Bildirim::goster(const QString& baslik, const QString& metin, const QColor& renk,
                      int sureOndaSaniye) {
    emit merkez().bildirimIstendi(baslik, metin, renk, sureOndaSaniye);
}

} // namespace kt
