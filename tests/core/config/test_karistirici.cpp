/*
 * Tests the text scrambler and its reverse: text goes out as characters of a fixed alphabet, six
 * for every group of up to four characters, capped at 255 groups. Known values guard stored
 * settings, and round trips cover every group length. Damaged input is decoded as if missing or
 * foreign characters were the alphabet's first one. The support address is read from the last
 * scrambled line of the program's .dat file.
 */
#include "core/config/destekadresi.h"
#include "core/config/karistirici.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

const QChar Dolgu = QLatin1Char(KaristirmaAlfabesi[0]);

// Position in the alphabet, or -1 for a character not in it.
int AlfabeSirasi(QChar c) {
    return int(QByteArray(KaristirmaAlfabesi).indexOf(char(c.toLatin1())));
}

QString UzunTurkceMetin(int uzunluk) {
    const QString parca = QStringLiteral("Şişli'de güzel ıhlamur çayı, ÖĞRENCİ İŞİ; ");
    QString metin;
    while (metin.size() < uzunluk)
        metin += parca;
    return metin.left(uzunluk);
}

} // namespace

// Vectors worked out independently from the byte layout (Windows-1254 bytes,
// little-endian groups, six 6-bit characters lowest first). Stored settings
// hold such values, so they must never change.
TEST(Karistirici, BilinenDegerler) {
    EXPECT_EQ(Karistir(QStringLiteral("Şifre1")), "K1JAQjVSsTaT");
    EXPECT_EQ(Karistir(QStringLiteral("İzmir Güneşli")), "5l7cpZl6gvT4e3g_vjUTsjTT");
    EXPECT_EQ(Karistir("a"), "UTsTTT");
    EXPECT_EQ(Coz("K1JAQjVSsTaT"), QStringLiteral("Şifre1"));
}

TEST(Karistirici, GidisDonus) {
    const QString metinler[] = {"",
                                "a",
                                "ab",
                                "abc",
                                "abcd",
                                "abcde",
                                QStringLiteral("ŞİĞÜÖÇ şığüöç"),
                                "smtp.ornek.com.tr",
                                "P@rola!1 ~#%",
                                UzunTurkceMetin(1019),
                                UzunTurkceMetin(KaristirmaEnUzun)};
    for (const QString& metin : metinler) {
        SCOPED_TRACE(metin.left(40).toStdString());
        const QString karisik = Karistir(metin);
        // Four characters make six, so 5 characters give (5 + 3) / 4 * 6 = 12, and 1019 give 255
        // groups or 1530.
        EXPECT_EQ(karisik.size(), (metin.size() + 3) / 4 * 6);
        for (const QChar c : karisik)
            EXPECT_GE(AlfabeSirasi(c), 0) << int(c.unicode());
        EXPECT_EQ(Coz(karisik), metin);
    }
}

TEST(Karistirici, UzunMetinKesilir) {
    const QString metin = UzunTurkceMetin(1500);
    const QString karisik = Karistir(metin);
    // 1500 characters would need 375 groups, but only 255 are written.
    EXPECT_EQ(karisik.size(), 255 * 6);
    EXPECT_EQ(Coz(karisik), metin.left(KaristirmaEnUzun));
    // Decoding also stops after 255 groups.
    EXPECT_EQ(Coz(karisik + Karistir("fazla")), metin.left(KaristirmaEnUzun));
}

TEST(Karistirici, CozBozukGirdiyiDolguSayar) {
    const QString karisik = Karistir(QStringLiteral("Güneş Tekstil"));
    // Missing characters of a short last group count as the alphabet's first one.
    for (int eksik = 1; eksik < 6; ++eksik) {
        SCOPED_TRACE(eksik);
        const QString kisa = karisik.left(karisik.size() - eksik);
        EXPECT_EQ(Coz(kisa), Coz(kisa + QString(eksik, Dolgu)));
    }
    // Foreign characters read as the first one, too.
    QString yabanci = karisik;
    QString dolgulu = karisik;
    yabanci[2] = u'!';
    dolgulu[2] = Dolgu;
    yabanci[7] = QChar(0x015E);
    dolgulu[7] = Dolgu;
    EXPECT_EQ(Coz(yabanci), Coz(dolgulu));
    EXPECT_EQ(Coz(QStringLiteral("!!!!!!\n\t €")), "");
}

TEST(Karistirici, AltinciKarakterinYalnizcaIkiBitiSayilir) {
    QString karisik = Karistir("abcd");
    const int sira = AlfabeSirasi(karisik[5]);
    ASSERT_GE(sira, 0);
    for (int ust = 1; ust < 16; ++ust) {
        // Only the two low bits of the sixth character are kept and the upper four are replaced
        // with every other value. Four bytes are 32 bits: five characters carry 30 and the sixth
        // the last 2.
        karisik[5] = QLatin1Char(KaristirmaAlfabesi[(sira & 3) | (ust << 2)]);
        EXPECT_EQ(Coz(karisik), "abcd") << ust;
    }
}

TEST(Karistirici, DestekAdresiSonSatiriCozer) {
    TestProgramKlasoru pk;
    // With no .dat file the default address comes back.
    EXPECT_EQ(DestekAdresiOku(pk.yol(), "KuponTakip"), QString(VarsayilanDestekAdresi));

    const QByteArray icerik = Karistir("https://eski.example").toLatin1() + "\r\n" +
                              Karistir(QStringLiteral("https://yeni.example/ŞİĞ")).toLatin1() +
                              "\r\n";
    DosyaYazTest(pk.dosya("KuponTakip.dat"), icerik);
    // Only the last line counts, and its Turkish letters survive the round trip.
    EXPECT_EQ(DestekAdresiOku(pk.yol(), "KuponTakip"), QStringLiteral("https://yeni.example/ŞİĞ"));
}
