// The WAVE header of a recording, read back by python's wave module, and
// "Port Kontrol" on pseudo-terminals.
#include "core/admin/portkontrolu.h"
#include "core/admin/wavbasligi.h"
#include "core/config/ayarlar.h"
#include "core/devices/ptycifti.h"
#include "core/devices/seriport.h"
#include "pythonokuyucu.h"
#include "testortam.h"

#include <gtest/gtest.h>

namespace {

TEST(WavBasligi, RecordingHeaderReadsBackWithAnIndependentReader) {
    TestProgramKlasoru klasor;
    const QByteArray veri(4 * 441, '\x01'); // 441 stereo 16-bit frames
    const QString dosya = klasor.dosya("kayit.wav");
    DosyaYazTest(dosya, WavBasligi::olustur({}, quint32(veri.size())) + veri);

    const auto b = WavBasligi::oku(DosyaIcerigi(dosya));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->tur, 1);
    EXPECT_EQ(b->bicim.ornekHizi, 44100);
    EXPECT_EQ(b->bicim.kanal, 2);
    EXPECT_EQ(b->bicim.bit, 16);
    EXPECT_EQ(b->veriBoyu, quint32(veri.size()));
    EXPECT_FALSE(WavBasligi::oku("RIFF....WAVEfmt ").has_value());

    QString hata;
    const auto j =
        PythonOkuyucu::oku("import json, sys, wave\n"
                           "w = wave.open(sys.argv[1])\n"
                           "print(json.dumps({'k': w.getnchannels(), 'h': w.getframerate(),\n"
                           "                  'g': w.getsampwidth(), 'n': w.getnframes()}))\n",
                           dosya, "wave", hata);
    ASSERT_TRUE(j.has_value()) << hata.toStdString();
    EXPECT_EQ((*j)["k"].toInt(), 2);
    EXPECT_EQ((*j)["h"].toInt(), 44100);
    EXPECT_EQ((*j)["g"].toInt(), 2);
    EXPECT_EQ((*j)["n"].toInt(), 441);
}

TEST(PortKontrolu, PortsThatDoNotOpenAreListed) {
    PtyCifti bos;
    PtyCifti tutulan;
    ASSERT_TRUE(bos.gecerli() && tutulan.gecerli());
    Ayarlar a;
    for (int i = 0; i < 10; ++i)
        a.Com[std::size_t(i)] = QStringLiteral("/dev/yok/ttyS%1").arg(i);
    a.Com[0] = bos.yol();
    a.Com[3] = tutulan.yol();
    SeriPort acik;
    acik.setCihaz(tutulan.yol());
    ASSERT_TRUE(acik.ac());
    const QStringList kapali = PortKontrolu::acilamayanlar(a);
    EXPECT_FALSE(kapali.contains("Com1"));
    EXPECT_TRUE(kapali.contains("Com4")) << "a port held by another program";
    EXPECT_TRUE(kapali.contains("Com2"));
    EXPECT_EQ(kapali.size(), 9);
}

} // namespace
