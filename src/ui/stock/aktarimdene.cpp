#include "aktarimdene.h"

#include "core/db/kayitdene.h"
#include "core/export/veripaketihatasi.h"
#include "core/util/hatabildirimi.h"

namespace kt {

bool AktarimDene(const std::function<void()>& islem) {
    try {
        return KayitDene(islem);
    } catch (const VeriPaketiHatasi& hata) {
        HataBildir(QStringLiteral("DOSYA HATASI"), hata.mesaj(), hata.mesaj());
        return false;
    }
}

} // namespace kt
