/*
 * Maps the correction letter to a libqrencode level, using M for any other letter. It encodes the
 * bytes in 8-bit mode at the smallest fitting version (0). The dark flags are copied into a
 * row-major square.
 */
#include "qrkod.h"

#include <memory>
#include <qrencode.h>

std::optional<QrKod> QrKod::kodla(const QByteArray& veri, char duzey) {
    QRecLevel seviye = QR_ECLEVEL_M;
    switch (duzey) {
    case 'L':
        seviye = QR_ECLEVEL_L;
        break;
    case 'Q':
        seviye = QR_ECLEVEL_Q;
        break;
    case 'H':
        seviye = QR_ECLEVEL_H;
        break;
    default:
        break;
    }
    // Raw bytes: the field's bytes go into the symbol as the printer gets them.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeData(int(veri.size()),
                          reinterpret_cast<const unsigned char*>(veri.constData()), 0, seviye),
        &QRcode_free);
    if (!kod)
        return std::nullopt;
    QrKod q;
    q.kenar_ = kod->width;
    q.koyu_.resize(std::size_t(kod->width) * std::size_t(kod->width));
    for (std::size_t i = 0; i < q.koyu_.size(); ++i)
        q.koyu_[i] = kod->data[i] & 1;
    return q;
}
