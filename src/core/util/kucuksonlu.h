#pragma once

#include <QByteArray>
#include <QtEndian>

namespace kt {

// Appends the number in little-endian byte order, as the binary file formats
// we write (workbooks, their container, sound files) store it.
template <typename T> void KucukSonluEkle(QByteArray& hedef, T deger) {
    char bayt[sizeof(T)];
    qToLittleEndian(deger, bayt);
    hedef.append(bayt, sizeof(T));
}

} // namespace kt
