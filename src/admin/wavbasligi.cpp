#include "admin/wavbasligi.h"

#include <QtEndian>

namespace {

void ekle16(QByteArray& b, quint16 d) {
    char p[2];
    qToLittleEndian(d, p);
    b.append(p, 2);
}

void ekle32(QByteArray& b, quint32 d) {
    char p[4];
    qToLittleEndian(d, p);
    b.append(p, 4);
}

quint16 oku16(const QByteArray& b, int konum) {
    return qFromLittleEndian<quint16>(b.constData() + konum);
}

quint32 oku32(const QByteArray& b, int konum) {
    return qFromLittleEndian<quint32>(b.constData() + konum);
}

} // namespace

QByteArray WavBasligi::olustur(const Bicim& b, quint32 veriBoyu) {
    const quint16 blok = quint16(b.kanal * b.bit / 8);
    QByteArray s;
    s.reserve(Boyut);
    s.append("RIFF");
    ekle32(s, 36 + veriBoyu);
    s.append("WAVEfmt ");
    ekle32(s, 16);
    ekle16(s, 1);
    ekle16(s, quint16(b.kanal));
    ekle32(s, quint32(b.ornekHizi));
    ekle32(s, quint32(b.ornekHizi) * blok);
    ekle16(s, blok);
    ekle16(s, quint16(b.bit));
    s.append("data");
    ekle32(s, veriBoyu);
    return s;
}

std::optional<WavBasligi::Bilgi> WavBasligi::oku(const QByteArray& d) {
    if (d.size() < Boyut || !d.startsWith("RIFF") || d.mid(8, 8) != "WAVEfmt " ||
        d.mid(36, 4) != "data")
        return std::nullopt;
    Bilgi b;
    b.tur = oku16(d, 20);
    b.bicim.kanal = oku16(d, 22);
    b.bicim.ornekHizi = int(oku32(d, 24));
    b.bicim.bit = oku16(d, 34);
    b.veriBoyu = oku32(d, 40);
    return b;
}
