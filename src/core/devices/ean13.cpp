#include "ean13.h"

#include <algorithm>

namespace {

// Left-hand odd parity (L) codes; R is L inverted, G is R reversed.
constexpr const char* LKodlari[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                    "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which of the left six digits take G, by the first digit.
constexpr const char* Eslikler[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

QByteArray Bitler(int rakam, char tur) {
    QByteArray l(LKodlari[rakam]);
    if (tur == 'L')
        return l;
    for (char& c : l)
        c = c == '1' ? '0' : '1';
    if (tur == 'G')
        std::reverse(l.begin(), l.end());
    return l;
}

} // namespace

std::optional<QByteArray> Ean13::rakamlar(const QByteArray& veri) {
    for (const char c : veri)
        if (c < '0' || c > '9')
            return std::nullopt;
    QByteArray r = veri.left(12);
    r = QByteArray(12 - r.size(), '0') + r;
    int toplam = 0;
    for (int i = 0; i < 12; ++i)
        toplam += (r[i] - '0') * (i % 2 ? 3 : 1);
    r += char('0' + (10 - toplam % 10) % 10);
    return r;
}

std::vector<int> Ean13::moduller(const QByteArray& onUcRakam) {
    QByteArray bitler = "101";
    const char* eslik = Eslikler[onUcRakam[0] - '0'];
    for (int i = 1; i <= 6; ++i)
        bitler += Bitler(onUcRakam[i] - '0', eslik[i - 1]);
    bitler += "01010";
    for (int i = 7; i <= 12; ++i)
        bitler += Bitler(onUcRakam[i] - '0', 'R');
    bitler += "101";
    std::vector<int> m;
    char onceki = '1';
    int uzunluk = 0;
    for (const char b : bitler) {
        if (b != onceki) {
            m.push_back(uzunluk);
            uzunluk = 0;
            onceki = b;
        }
        ++uzunluk;
    }
    m.push_back(uzunluk);
    return m;
}
