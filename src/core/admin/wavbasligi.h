#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// The 44-byte header of a PCM WAVE file. A recording is written with a header
// of size 0 first and the sizes put right when it ends.
namespace WavBasligi {

inline constexpr int Boyut = 44;

struct Bicim {
    int ornekHizi = 44100;
    int kanal = 2;
    int bit = 16;
};

QByteArray olustur(const Bicim& bicim, quint32 veriBoyu);
// Format and data size of a plain PCM header; nothing when it is not one.
struct Bilgi {
    Bicim bicim;
    quint16 tur = 0; // 1: PCM
    quint32 veriBoyu = 0;
};
std::optional<Bilgi> oku(const QByteArray& dosyaBasi);

} // namespace WavBasligi
