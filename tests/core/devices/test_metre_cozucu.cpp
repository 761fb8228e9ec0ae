// Counter frames decoded without a port: each row is one model, the chunks
// in arrival order, and what the last chunk must give.
#include "core/devices/metrecozucu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Yazdir = MetreCozucu::Yazdir;

QByteArray Bayt(std::initializer_list<int> b) {
    QByteArray sonuc;
    for (int x : b)
        sonuc.append(char(x));
    return sonuc;
}

struct CozumDurumu {
    const char* ad;
    QString model;
    std::vector<QByteArray> parcalar;
    QString gosterilen;
    std::optional<QString> gosterge; // of the last chunk
    Yazdir yazdir;
};

class MetreCozucuTablo : public ::testing::TestWithParam<CozumDurumu> {};

TEST_P(MetreCozucuTablo, SonParcaBeklenenSonucuVerir) {
    const CozumDurumu& d = GetParam();
    MetreCozucu cozucu(d.model);
    MetreCozucu::Sonuc sonuc;
    for (const QByteArray& parca : d.parcalar)
        sonuc = cozucu.coz(parca, d.gosterilen);
    EXPECT_EQ(sonuc.gosterge, d.gosterge);
    EXPECT_EQ(sonuc.yazdir, d.yazdir);
}

const QByteArray Ornek = "DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17";

INSTANTIATE_TEST_SUITE_P(
    Modeller, MetreCozucuTablo,
    ::testing::Values(
        CozumDurumu{"HitechOrnek", "HITECH", {Ornek}, "", QStringLiteral("38.90"), Yazdir::Hemen},
        CozumDurumu{"BeijerOrnekGecikmeli",
                    "BEIJER",
                    {Ornek},
                    "",
                    QStringLiteral("38.90"),
                    Yazdir::Gecikmeli},
        // Spaces, CR, LF and NUL are padding, not characters of the frame.
        CozumDurumu{"HitechDolguAtilir",
                    "HITECH",
                    {QByteArray(" 12\r\n\0003.4xx/", 12)},
                    "",
                    QStringLiteral("123.40"),
                    Yazdir::Hemen},
        CozumDurumu{"BeijerIkiParca",
                    "BEIJER",
                    {"ALTIN0038.9038.90", "21/09/2021"},
                    "",
                    QStringLiteral("38.90"),
                    Yazdir::Gecikmeli},
        CozumDurumu{
            "BeijerIsaretsizParcaBekler", "BEIJER", {"ALTIN0038.9"}, "", std::nullopt, Yazdir::Yok},
        // HITECH reads each chunk alone: the first half is forgotten.
        CozumDurumu{"HitechIkiParcaOkunmaz",
                    "HITECH",
                    {"ALTIN0038.9038.90", "21/09/2021"},
                    "",
                    std::nullopt,
                    Yazdir::Yok},
        CozumDurumu{
            "SayiDegilOkunmaz", "HITECH", {"ABCDEFGHIJ21/09/2021"}, "", std::nullopt, Yazdir::Yok},
        // Digits, "-" and "." only, but no number: no reading rather than a wrong one.
        CozumDurumu{"IkiNoktaOkunmaz", "HITECH", {"x1.2.3xx/"}, "", std::nullopt, Yazdir::Yok},
        // A marker near the start cuts from the first character.
        CozumDurumu{
            "KisaTampon", "HITECH", {"12345xx/"}, "", QStringLiteral("12345.00"), Yazdir::Hemen},
        CozumDurumu{
            "Brl305", "BRL-305", {"00123.5m\""}, "", QStringLiteral("123.50"), Yazdir::Hemen},
        CozumDurumu{
            "Brl305TirnaksizOkunmaz", "BRL-305", {"00123.5m"}, "", std::nullopt, Yazdir::Yok},
        // BRL-305 keeps NUL bytes, so a NUL inside the reading spoils it.
        CozumDurumu{"Brl305NulKalir",
                    "BRL-305",
                    {QByteArray("0012\0003.5m\"", 10)},
                    "",
                    std::nullopt,
                    Yazdir::Yok},
        CozumDurumu{"Vos402RuloSonu",
                    "Vos402",
                    {Bayt({0xFF, 0, 0, 0})},
                    "7.00",
                    std::nullopt,
                    Yazdir::Hemen},
        CozumDurumu{"Vos402Okuma",
                    "Vos402",
                    {Bayt({0, 0x04, 0xD2, 0})},
                    "",
                    QStringLiteral("12.34"),
                    Yazdir::Yok},
        CozumDurumu{"Vos402DurumBit7",
                    "Vos402",
                    {Bayt({0, 0x04, 0xD2, 0x80})},
                    "",
                    std::nullopt,
                    Yazdir::Yok},
        CozumDurumu{
            "Vos402Kucuk", "Vos402", {Bayt({0, 0, 5, 0})}, "", QStringLiteral(".05"), Yazdir::Yok},
        CozumDurumu{"Vos402AyniDegerYazilmaz",
                    "Vos402",
                    {Bayt({0, 0x04, 0xD2, 0})},
                    "12.34",
                    std::nullopt,
                    Yazdir::Yok},
        CozumDurumu{"Vos402YuksekBayt",
                    "Vos402",
                    {Bayt({0x01, 0, 0, 0})},
                    "",
                    QStringLiteral("655.36"),
                    Yazdir::Yok},
        // Frames are read in order across chunks: the last good count wins.
        CozumDurumu{"Vos402IkiCerceve",
                    "Vos402",
                    {Bayt({0, 0, 5, 0, 0, 0x04, 0xD2, 0})},
                    "",
                    QStringLiteral("12.34"),
                    Yazdir::Yok},
        CozumDurumu{"Vos402Bit7liSonCerceveAtlanir",
                    "Vos402",
                    {Bayt({0, 0x04, 0xD2, 0, 0, 0, 9, 0x80})},
                    "",
                    QStringLiteral("12.34"),
                    Yazdir::Yok},
        // The final count and the end-of-roll frame in one chunk: recorded with that count.
        CozumDurumu{"Vos402SonSayimVeRuloSonuBirlikte",
                    "Vos402",
                    {Bayt({0, 0x04, 0xD2, 0, 0xFF, 0, 0, 0})},
                    "7.00",
                    QStringLiteral("12.34"),
                    Yazdir::Hemen},
        CozumDurumu{"Vos402BolunmusCerceve",
                    "Vos402",
                    {Bayt({0, 0x04}), Bayt({0xD2, 0})},
                    "",
                    QStringLiteral("12.34"),
                    Yazdir::Yok},
        CozumDurumu{"Vos402UcParcadaSayimVeRuloSonu",
                    "Vos402",
                    {Bayt({0}), Bayt({0x04, 0xD2, 0, 0xFF}), Bayt({0, 0, 0})},
                    "",
                    std::nullopt, // the count came with the chunk before
                    Yazdir::Hemen},
        CozumDurumu{"Vos402YarimCerceveBekler",
                    "Vos402",
                    {Bayt({0x01, 0x02})},
                    "",
                    std::nullopt,
                    Yazdir::Yok},
        CozumDurumu{"BaskaModelYokSayilir", "Vos405", {Ornek}, "", std::nullopt, Yazdir::Yok}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(MetreCozucu, BeijerBasarisizOkumaTamponuIsaretinOtesineKadarAtar) {
    MetreCozucu cozucu(QStringLiteral("BEIJER"));
    // A spoilt message: its slashes are dropped, the rest is kept for later.
    EXPECT_EQ(cozucu.coz("ERRxxxxxx21/09/202114:17", {}), MetreCozucu::Sonuc{});
    EXPECT_EQ(cozucu.okumaTamponu(), QStringLiteral("202114:17"));
    // The next message is read from its own "/", not the spoilt one's.
    const MetreCozucu::Sonuc sonuc = cozucu.coz("ALTIN0041.2041.2022/09/202108:01", {});
    EXPECT_EQ(sonuc.gosterge, QStringLiteral("41.20"));
    EXPECT_EQ(sonuc.yazdir, Yazdir::Gecikmeli);
    EXPECT_TRUE(cozucu.okumaTamponu().isEmpty());
}

TEST(MetreCozucu, Vos402RuloSonundanSonrakiCercevelerSonrakiParcayiBekler) {
    MetreCozucu cozucu(QStringLiteral("Vos402"));
    // The next roll's first count must not overwrite the finished roll's display.
    const MetreCozucu::Sonuc son =
        cozucu.coz(Bayt({0, 0x04, 0xD2, 0, 0xFF, 0, 0, 0, 0, 0, 9, 0}), {});
    EXPECT_EQ(son.gosterge, QStringLiteral("12.34"));
    EXPECT_EQ(son.yazdir, Yazdir::Hemen);
    const MetreCozucu::Sonuc sonraki = cozucu.coz(Bayt({0, 0}), QStringLiteral("12.34"));
    EXPECT_EQ(sonraki.gosterge, QStringLiteral(".09"));
    EXPECT_EQ(sonraki.yazdir, Yazdir::Yok);
    // Another model starts from empty buffers.
    cozucu.setSayacTip(QStringLiteral("HITECH"));
    cozucu.setSayacTip(QStringLiteral("Vos402"));
    EXPECT_EQ(cozucu.coz(Bayt({0, 0, 0x0A, 0}), {}).gosterge, QStringLiteral(".10"));
}

TEST(MetreCozucu, BicimlerIkiOndalikVeSantim) {
    EXPECT_EQ(MetreCozucu::metreBicimi(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(MetreCozucu::metreBicimi(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(MetreCozucu::santimdenMetre(0), QStringLiteral(".00"));
    EXPECT_EQ(MetreCozucu::santimdenMetre(5), QStringLiteral(".05"));
    EXPECT_EQ(MetreCozucu::santimdenMetre(1234), QStringLiteral("12.34"));
    EXPECT_FALSE(MetreCozucu::sayiMi(QStringLiteral("  ")));
    EXPECT_FALSE(MetreCozucu::sayiMi(QStringLiteral("12,5")));
    EXPECT_TRUE(MetreCozucu::sayiMi(QStringLiteral("-12.5")));
}

} // namespace
