/*
 * Checks the settings-file class: text stored as Windows-1254 on disk, sections and keys found
 * whatever their case, and a write that changes one line and keeps the rest. Reading carries on
 * past damaged lines. A missing file reads as empty and is made by the first write.
 */
#include "core/config/inidosya.h"
#include "testortam.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Encodes text the way the file is expected to hold it, for comparing raw bytes.
QByteArray cp1254(const QString& s) {
    QStringEncoder e("windows-1254");
    return e.encode(s);
}

class IniDosyaTest : public ::testing::Test {
protected:
    TestProgramKlasoru klasor;
    QString yol = klasor.dosya("KuponTakip.ini");
};

TEST_F(IniDosyaTest, TurkishTextRoundTripsAsWindows1254OnDisk) {
    const QString metin = QStringLiteral("Şişe İğne Çuval Öğün Üzüm ığdır ĞÜŞİÖÇ");
    IniDosya ini(yol);
    ASSERT_TRUE(ini.yaz(QStringLiteral("Yazıcı"), "Dil", "2"));
    ASSERT_TRUE(ini.yaz("Etiket", "Baslik", metin));

    const QByteArray ham = DosyaIcerigi(yol);
    EXPECT_TRUE(ham.contains(cp1254(QStringLiteral("[Yazıcı]"))));
    EXPECT_TRUE(ham.contains(cp1254(QStringLiteral("Baslik=") + metin)));
    EXPECT_FALSE(ham.contains(metin.toUtf8())) << "written as UTF-8";
    // A new file gets CRLF line ends.
    EXPECT_TRUE(ham.contains("\r\n"));

    const IniDosya okunan(yol);
    EXPECT_EQ(okunan.deger("etiket", "BASLIK"), metin);
    EXPECT_EQ(okunan.deger(QStringLiteral("Yazıcı"), "dil"), QStringLiteral("2"));
}

TEST_F(IniDosyaTest, WriteChangesOneKeyAndKeepsEveryOtherLine) {
    DosyaYazTest(yol,
                 "; yorum satiri\n[Ayar]\nBarPort=Com3\nBilinmeyen=x\n\n[Prog]\nGun=01.01.2026\n");
    IniDosya ini(yol);
    ASSERT_TRUE(ini.yaz("ayar", "barport", "USB"));
    ASSERT_TRUE(ini.yaz("Ayar", "MetrePort", "Com7"));
    ASSERT_TRUE(ini.yaz("Yeni", "Anahtar", "1"));
    // The key takes the spelling of the write call, and a new key goes after the section's last
    // key and before its blank line. A new section is appended after a blank line, and the file's
    // own LF line ends are kept.
    EXPECT_EQ(QString::fromLatin1(DosyaIcerigi(yol)),
              QStringLiteral("; yorum satiri\n[Ayar]\nbarport=USB\nBilinmeyen=x\nMetrePort=Com7\n\n"
                             "[Prog]\nGun=01.01.2026\n\n[Yeni]\nAnahtar=1\n"));
}

TEST_F(IniDosyaTest, ValuesWithSurroundingBlanksComeBackUnchanged) {
    IniDosya ini(yol);
    for (const QString& d : {QStringLiteral(" "), QStringLiteral("  iki  "),
                             QStringLiteral("\"tirnakli\""), QString(), QStringLiteral("a=b;c")}) {
        ASSERT_TRUE(ini.yaz("Text", "2", d));
        EXPECT_EQ(IniDosya(yol).deger("Text", "2"), d);
    }
}

TEST_F(IniDosyaTest, BrokenFilesNeverStopReading) {
    // The explicit length lets the leading NUL byte into the array.
    QByteArray cop("\x00\x01\xff\xfe[Ayar\nBarPort\n=bos\n\x81\x8d", 20);
    cop += "\n[Ayar]\nSesVer=1\nSesVer=0\n[Kontrol]\nVeriTabaniGenel=0"; // no newline at the end
    DosyaYazTest(yol, cop);
    IniDosya ini(yol);
    // The unclosed section header and the lines without a key or '=' are skipped, later lines
    // still parse, and the first of two equal keys wins.
    EXPECT_EQ(ini.deger("Ayar", "SesVer"), QStringLiteral("1")) << "first duplicate wins";
    EXPECT_EQ(ini.deger("Kontrol", "VeriTabaniGenel"), QStringLiteral("0"));
    EXPECT_FALSE(ini.deger("Ayar", "BarPort").has_value());

    ASSERT_TRUE(ini.yaz("Kontrol", "Yeni", "5"));
    const IniDosya sonra(yol);
    EXPECT_EQ(sonra.deger("Kontrol", "VeriTabaniGenel"), QStringLiteral("0"));
    EXPECT_EQ(sonra.deger("Kontrol", "Yeni"), QStringLiteral("5"));
    // The write keeps even the unreadable bytes at the start.
    EXPECT_TRUE(DosyaIcerigi(yol).startsWith(QByteArray("\x00\x01\xff\xfe", 4)));
}

TEST_F(IniDosyaTest, MissingFileHasNoKeysAndIsMadeByTheFirstWrite) {
    IniDosya ini(yol);
    EXPECT_FALSE(ini.deger("Ayar", "BarPort").has_value());
    // Reading alone does not create the file.
    EXPECT_TRUE(DosyaIcerigi(yol).isEmpty());
    ASSERT_TRUE(ini.yazMantiksal("Ayar", "SesVer", false));
    // The integer does not fit in 32 bits and is stored in full; false is written as 0.
    ASSERT_TRUE(ini.yazTamsayi("Sayac", "SevkNo", 1234567890123));
    EXPECT_EQ(IniDosya(yol).deger("Sayac", "SevkNo"), QStringLiteral("1234567890123"));
    EXPECT_EQ(IniDosya(yol).deger("Ayar", "SesVer"), QStringLiteral("0"));
}

TEST_F(IniDosyaTest, UnwritableFileReportsFailure) {
    IniDosya ini(klasor.dosya("yok/klasor/KuponTakip.ini"));
    EXPECT_FALSE(ini.yaz("Ayar", "BarPort", "USB"));
}

} // namespace
