#include "ean13.h"

std::optional<QByteArray> Ean13::rakamlar(const QByteArray& veri) {
    for (const char c : veri)
        if (c < '0' || c > '9')
            return std::nullopt;
    QByteArray r = veri.left(12);
    r = QByteArray(12 - r.size(), '0') + r;
    int toplam = 0;
    for (int i = 0; i < 12; ++i)
        toplam += (r[i] - '0') * (i % 2 ? 3 : 1);
    r += char('0' + (10 - toplam % 10) % 10);
    return r;
}
