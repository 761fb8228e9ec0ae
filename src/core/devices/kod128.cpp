#include "kod128.h"

namespace {

// Widths of bar, space, bar, space, bar, space of each symbol value.
constexpr const char* Kod128Desenleri[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};
constexpr const char* Bitis = "2331112";

enum Alt { A, B, C };
constexpr int BaslaA = 103;
constexpr int KodA = 101, KodB = 100, KodC = 99;

bool Rakam(char c) {
    return c >= '0' && c <= '9';
}

int RakamDizisi(const QByteArray& v, qsizetype i) {
    int n = 0;
    while (i + n < v.size() && Rakam(v[i + n]))
        ++n;
    return n;
}

// A is needed for a control byte that comes before any lower-case letter.
Alt HarfAltKumesi(const QByteArray& v, qsizetype i) {
    for (; i < v.size(); ++i) {
        const auto c = static_cast<unsigned char>(v[i]);
        if (c < 32)
            return A;
        if (c >= 96)
            return B;
    }
    return B;
}

bool CyeGec(const QByteArray& v, qsizetype i, bool basta) {
    const int n = RakamDizisi(v, i);
    const bool sonaKadar = i + n == v.size();
    if (basta)
        return n >= 4 || (sonaKadar && n == 2);
    return n >= 6 || (sonaKadar && n >= 4);
}

int KodDegeri(Alt alt, unsigned char c) {
    if (alt == A)
        return c < 32 ? c + 64 : c - 32;
    return c - 32;
}

bool Yazilir(Alt alt, unsigned char c) {
    return alt == A ? c < 96 : c >= 32;
}

} // namespace

std::optional<std::vector<int>> Kod128::semboller(const QByteArray& veri) {
    for (const char c : veri)
        if (static_cast<unsigned char>(c) > 127)
            return std::nullopt;
    std::vector<int> s;
    Alt alt = CyeGec(veri, 0, true) ? C : HarfAltKumesi(veri, 0);
    s.push_back(BaslaA + alt);
    for (qsizetype i = 0; i < veri.size();) {
        if (alt == C) {
            if (RakamDizisi(veri, i) >= 2) {
                s.push_back((veri[i] - '0') * 10 + (veri[i + 1] - '0'));
                i += 2;
                continue;
            }
            alt = HarfAltKumesi(veri, i);
            s.push_back(alt == A ? KodA : KodB);
            continue;
        }
        // An odd run of digits puts its first digit in this subset.
        if (CyeGec(veri, i, false) && RakamDizisi(veri, i) % 2 == 0) {
            alt = C;
            s.push_back(KodC);
            continue;
        }
        const auto c = static_cast<unsigned char>(veri[i]);
        if (!Yazilir(alt, c)) {
            alt = alt == A ? B : A;
            s.push_back(alt == A ? KodA : KodB);
        }
        s.push_back(KodDegeri(alt, c));
        ++i;
    }
    int toplam = s.front();
    for (std::size_t i = 1; i < s.size(); ++i)
        toplam += int(i) * s[i];
    s.push_back(toplam % 103);
    return s;
}

std::optional<std::vector<int>> Kod128::moduller(const QByteArray& veri) {
    const auto s = semboller(veri);
    if (!s)
        return std::nullopt;
    std::vector<int> m;
    m.reserve(s->size() * 6 + 7);
    for (const int d : *s)
        for (const char* p = Kod128Desenleri[d]; *p; ++p)
            m.push_back(*p - '0');
    for (const char* p = Bitis; *p; ++p)
        m.push_back(*p - '0');
    return m;
}
