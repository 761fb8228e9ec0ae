/*
 * Reads the settings file into a settings record and checks how each value is derived. That covers
 * defaults for missing or unreadable keys, lengths cut to a maximum and booleans read from
 * numbers. It also covers paths built under the program folder, port names mapped to device paths
 * and scrambled mail keys decoded. Section names are matched whatever their case.
 */
#include "core/config/ayarlar.h"
#include "core/config/inidosya.h"
#include "core/config/karistirici.h"
#include "testortam.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

class AyarlarTest : public ::testing::Test {
protected:
    // Writes the given bytes as the settings file, then reads it back with the test folder as
    // program folder.
    Ayarlar oku(const QByteArray& icerik) {
        DosyaYazTest(yol, icerik);
        return Ayarlar::oku(IniDosya(yol), pk);
    }

    TestProgramKlasoru klasor;
    // Members initialise in declaration order, so the folder exists before its path and file name
    // are taken from it.
    QString pk = klasor.yol();
    QString yol = klasor.dosya("KuponTakip.ini");
};

TEST_F(AyarlarTest, MissingFileGivesEveryDefault) {
    const Ayarlar a = Ayarlar::oku(IniDosya(yol), pk);
    EXPECT_EQ(a.BarPort, "Com3");
    EXPECT_TRUE(a.BarkodHiz);
    EXPECT_EQ(a.MetrePort, "Com4");
    EXPECT_EQ(a.TartiPort, "Com5");
    EXPECT_EQ(a.YaziciPort, "Com1");
    EXPECT_EQ(a.SayacTip, "Vos402");
    EXPECT_EQ(a.SeciliEtiket, pk + "/Label/test.zvos");
    EXPECT_EQ(a.SeciliEtiketEPL, pk + "/Label/test.evos");
    EXPECT_EQ(a.SeciliEtiketPPL, pk + "/Label/test.pvos");
    EXPECT_TRUE(a.RaporYazdir && a.SesVer && a.Ex_Nokta && a.Ex_Kg);
    EXPECT_EQ(a.NetYer, "") << "a drive letter would be a relative folder here";
    EXPECT_FALSE(a.NetBool);
    EXPECT_TRUE(a.VeriTabaniGenel);
    EXPECT_TRUE(a.Yedekleme && a.BarkodTekil && a.OtoRunPort && a.SayacVar);
    EXPECT_FALSE(a.lisankon || a.Fasoncu || a.Sevkiyatci || a.CekiListesi || a.ExcelDuzgun ||
                 a.DataGuncel || a.KutularaKayit);
    EXPECT_EQ(a.Gun, "7");
    EXPECT_EQ(a.MakinaNo, 1);
    EXPECT_EQ(a.Kopun, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(a.Dil, 1);
    EXPECT_EQ(a.EtiketYazicisi, "GC420");
    EXPECT_EQ(a.BCiktiSayi, 1);
    EXPECT_EQ(a.Sol[0], "Twst_1");
    EXPECT_EQ(a.Sol[5], "Twst_6");
    EXPECT_EQ(a.Text[0], "1");
    EXPECT_EQ(a.Text[7], " ");
    EXPECT_EQ(a.SevkBaslik, "VOSKAR");
    EXPECT_EQ(a.SevkTarih, "10.01.2001");
    EXPECT_EQ(a.SevkSay, 0);
    EXPECT_EQ(a.Com[0], "/dev/ttyS0");
    EXPECT_EQ(a.Com[9], "/dev/ttyS9");
    EXPECT_EQ(a.LPT, "/dev/lp0");
}

TEST_F(AyarlarTest, SoundDefaultsDifferForMissingAndEmptyKeys) {
    Ayarlar a = oku("[Ayar]\nSesVer=1\n");
    // Without the sound section, the first and fourth sounds default to files directly in the
    // program folder. Present but empty keys default to the SOUND subfolder instead, and the
    // second sound has the same default either way.
    EXPECT_EQ(a.S[0], pk + "/2.WAV");
    EXPECT_EQ(a.S[1], pk + "/SOUND/CLAP.WAV");
    EXPECT_EQ(a.S[2], pk + "/SOUND/Ghost.WAV");
    EXPECT_EQ(a.S[3], pk + "/1.WAV");

    a = oku("[Ses]\nS1=\nS2=\nS3=/x/y.wav\nS4=\n");
    EXPECT_EQ(a.S[0], pk + "/SOUND/2.WAV");
    EXPECT_EQ(a.S[1], pk + "/SOUND/CLAP.WAV");
    EXPECT_EQ(a.S[2], "/x/y.wav");
    EXPECT_EQ(a.S[3], pk + "/SOUND/1.WAV");
}

TEST_F(AyarlarTest, ValuesAreTypedCutAndSubstituted) {
    const Ayarlar a = oku("[ayar]\nBarPort=COM12345678\nSeciliEtiket=\nSesVer=2\nEx_Kg=0\n"
                          "NetBool=evet\nSayacTip=123456789012345678901234\n"
                          "[SAYAC]\nMakinaNo=x7\n[Kopun]\n1=10\n2=20\n3=\n4=40\n"
                          "[Etiket]\nDiz_1=" +
                          QByteArray(60, 'D') + "\n[Panel]\nSol_2=" + QByteArray(45, 'P') +
                          "\n[Portlar]\nCom3=/dev/ttyUSB0\nLPT=/dev/usb/lp1\n");
    EXPECT_EQ(a.BarPort, "COM12");
    EXPECT_EQ(a.SeciliEtiket, pk + "/Label/test.zvos");
    EXPECT_TRUE(a.SesVer);
    EXPECT_FALSE(a.Ex_Kg);
    EXPECT_FALSE(a.NetBool) << "non-numeric boolean reads as its default";
    EXPECT_EQ(a.SayacTip.size(), 20);
    // An unreadable or empty number falls back to its default: x7 gives machine 1 and the empty
    // third entry gives 3.
    EXPECT_EQ(a.MakinaNo, 1);
    EXPECT_EQ(a.Kopun, (std::array<int, 4>{10, 20, 3, 40}));
    EXPECT_EQ(a.Diz[0].size(), 50);
    EXPECT_EQ(a.Sol[1].size(), 40);
    // A port set in the port section wins, and the name is matched whatever its case. Names with
    // no entry, such as USB and Com11, come back unchanged.
    EXPECT_EQ(a.portYolu("Com3"), "/dev/ttyUSB0");
    EXPECT_EQ(a.portYolu("COM1"), "/dev/ttyS0");
    EXPECT_EQ(a.portYolu("LPT"), "/dev/usb/lp1");
    EXPECT_EQ(a.portYolu("USB"), "USB");
    EXPECT_EQ(a.portYolu("Com11"), "Com11");
}

TEST_F(AyarlarTest, BooleanTable) {
    const struct {
        const char* deger;
        bool beklenen;
    } durumlar[] = {{"0", false},  {"1", true}, {"2", true},   {"-1", true},
                    {"abc", true}, {"", true},  {" 0 ", false}};
    for (const auto& d : durumlar) {
        const Ayarlar a = oku(QByteArray("[Ayar]\nSesVer=") + d.deger + "\n");
        EXPECT_EQ(a.SesVer, d.beklenen) << "SesVer=" << d.deger;
    }
}

TEST_F(AyarlarTest, ScrambledMailKeysAreDecoded) {
    IniDosya ini(yol);
    ini.yaz(Bolum::Mail, "MailHost", kt::Karistir("smtp.örnek.com.tr"));
    ini.yaz(Bolum::Mail, "MailSifre", kt::Karistir("Gizli'Şifre"));
    ini.yaz(Bolum::Mail, "MailKonu", "Sevkiyat Listesi");
    const Ayarlar a = Ayarlar::oku(IniDosya(yol), pk);
    EXPECT_EQ(a.MailHost, QStringLiteral("smtp.örnek.com.tr"));
    EXPECT_EQ(a.MailSifre, QStringLiteral("Gizli'Şifre"));
    EXPECT_EQ(a.MailKonu, "Sevkiyat Listesi");
    // The file keeps only the scrambled form.
    EXPECT_NE(IniDosya(yol).deger(Bolum::Mail, "MailSifre"), QStringLiteral("Gizli'Şifre"));
}

TEST_F(AyarlarTest, DottlessSectionMatchesWhateverTheCase) {
    // The file is read as Windows-1254, and an upper-case section name with dotless i letters
    // still matches.
    DosyaYazTest(yol, QStringEncoder("windows-1254")
                          .encode(QStringLiteral("[YAZıCı]\nDil=3\nEtiketYazicisi=ZD420\n")));
    const Ayarlar a = Ayarlar::oku(IniDosya(yol), pk);
    EXPECT_EQ(a.Dil, 3);
    EXPECT_EQ(a.EtiketYazicisi, "ZD420");
}

} // namespace
