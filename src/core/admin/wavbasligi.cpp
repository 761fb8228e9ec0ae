#include "wavbasligi.h"

#include "core/util/kucuksonlu.h"

#include <QDataStream>

QByteArray WavBasligi::olustur(const Bicim& b, quint32 veriBoyu) {
    const quint16 blok = quint16(b.kanal * b.bit / 8);
    QByteArray s;
    s.reserve(Boyut);
    s.append("RIFF");
    kt::KucukSonluEkle<quint32>(s, 36 + veriBoyu);
    s.append("WAVEfmt ");
    kt::KucukSonluEkle<quint32>(s, 16);
    kt::KucukSonluEkle<quint16>(s, 1);
    kt::KucukSonluEkle<quint16>(s, quint16(b.kanal));
    kt::KucukSonluEkle<quint32>(s, quint32(b.ornekHizi));
    kt::KucukSonluEkle<quint32>(s, quint32(b.ornekHizi) * blok);
    kt::KucukSonluEkle<quint16>(s, blok);
    kt::KucukSonluEkle<quint16>(s, quint16(b.bit));
    s.append("data");
    kt::KucukSonluEkle<quint32>(s, veriBoyu);
    return s;
}

std::optional<WavBasligi::Bilgi> WavBasligi::oku(const QByteArray& d) {
    if (d.size() < Boyut || !d.startsWith("RIFF") || d.mid(8, 8) != "WAVEfmt " ||
        d.mid(36, 4) != "data")
        return std::nullopt;
    // A stream rather than pointer reads: the compiler cannot prove the size
    // check above for raw reads and warns under the sanitizers.
    QDataStream akis(d);
    akis.setByteOrder(QDataStream::LittleEndian);
    akis.skipRawData(20);
    quint16 kanal = 0;
    quint32 ornekHizi = 0;
    quint32 saniyeBaytlari = 0;
    quint16 blok = 0;
    quint16 bit = 0;
    Bilgi b;
    akis >> b.tur >> kanal >> ornekHizi >> saniyeBaytlari >> blok >> bit;
    akis.skipRawData(4); // "data"
    akis >> b.veriBoyu;
    b.bicim.kanal = kanal;
    b.bicim.ornekHizi = int(ornekHizi);
    b.bicim.bit = bit;
    return b;
}
