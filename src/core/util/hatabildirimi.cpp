#include "hatabildirimi.h"

#include "bildirim.h"
#include "hatalog.h"

#include <QColor>

namespace kt {

void HataBildir(const QString& baslik, const QString& logMesaji, const QString& neden,
                int sureOndaSaniye) {
    HataLogla(logMesaji);
    Bildirim::goster(baslik, neden, Qt::red, sureOndaSaniye);
}

} // namespace kt
