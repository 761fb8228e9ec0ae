#include "hatabildirimi.h"

#include "bildirim.h"
#include "hatalog.h"

#include <QColor>

namespace kt {

namespace {
constexpr int BildirimSuresi = 30; // tenths of a second: long enough to read
}

void HataBildir(const QString& baslik, const QString& logMesaji, const QString& neden) {
    HataLogla(logMesaji);
    Bildirim::goster(baslik, neden, Qt::red, BildirimSuresi);
}

} // namespace kt
