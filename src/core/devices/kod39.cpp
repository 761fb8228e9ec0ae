/*
 * Builds Code 39 bar and space widths and the human-readable text from a byte string. Each byte is
 * checked against the 43-character alphabet, and the mod 43 check character is added on request.
 * Each character's nine-element pattern is then framed by star patterns, with a narrow gap between
 * patterns. For example, "A" without a check character gives 9*3+2 = 29 widths.
 */
#include "kod39.h"

namespace {

// A character's position here is both its pattern index and the value summed for the check
// character.
constexpr char Karakterler[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// Wide (1) or narrow (0) of bar, space, bar, ... for each character above.
constexpr const char* Kod39Desenleri[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
    "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
    "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
    "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
    "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
    "011010000", "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
    "000101010"};
constexpr const char* Yildiz = "010010100";

// Linear search; returns -1 for any byte outside the alphabet, lowercase letters included.
int Sira(char c) {
    for (int i = 0; Karakterler[i]; ++i)
        if (Karakterler[i] == c)
            return i;
    return -1;
}

char DenetimKarakteri(const QByteArray& veri) {
    int toplam = 0;
    for (const char c : veri)
        toplam += Sira(c);
    // Example: "AB" sums 10+11 = 21, which gives check character 'L'.
    return Karakterler[toplam % 43];
}

} // namespace

std::optional<std::vector<int>> Kod39::cizgiler(const QByteArray& veri, int dar, int genis,
                                                bool denetim) {
    // Validating first means Sira never yields -1 inside DenetimKarakteri on this path.
    for (const char c : veri)
        if (Sira(c) < 0)
            return std::nullopt;
    const QByteArray tam = denetim ? veri + DenetimKarakteri(veri) : veri;
    std::vector<int> g;
    const auto ekle = [&](const char* desen) {
        // The gap goes before every pattern except the first, so the sequence starts and ends with
        // a bar.
        if (!g.empty())
            g.push_back(dar);
        for (const char* p = desen; *p; ++p)
            g.push_back(*p == '1' ? genis : dar);
    };
    ekle(Yildiz);
    for (const char c : tam)
        ekle(Kod39Desenleri[Sira(c)]);
    ekle(Yildiz);
    return g;
}

QByteArray Kod39::okunan(const QByteArray& veri, bool denetim) {
    const QByteArray tam = denetim ? veri + DenetimKarakteri(veri) : veri;
    return '*' + tam + '*';
}
