#include "disaaktarimtablosu.h"

#include <algorithm>
#include <cmath>

namespace kt {

DisaAktarimTablosu::HucreTuru DisaAktarimTablosu::turu(const QVariant& hucre) {
    switch (hucre.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return HucreTuru::Bos;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return HucreTuru::Sayi;
    case QMetaType::Float:
    case QMetaType::Double:
        return std::isfinite(hucre.toDouble()) ? HucreTuru::Sayi : HucreTuru::Bos;
    default:
        return hucre.toString().isEmpty() ? HucreTuru::Bos : HucreTuru::Metin;
    }
}

QString DisaAktarimTablosu::gorunen(qsizetype satir, qsizetype sutun) const {
    if (satir < 0 || satir >= gorunenSayilar.size())
        return {};
    return gorunenSayilar[satir].value(sutun);
}

qsizetype DisaAktarimTablosu::sutunSayisi() const {
    qsizetype sutun = std::max(basliklar.size(), altBilgi.size());
    for (const QVariantList& satir : satirlar)
        sutun = std::max(sutun, satir.size());
    return sutun;
}

} // namespace kt
