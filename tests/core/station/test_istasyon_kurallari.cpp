#include "core/station/giriskurallari.h"
#include "core/station/metrekurali.h"
#include "core/station/topbarkodu.h"

#include <gtest/gtest.h>

namespace {

TEST(TopBarkodu, BothModesWithTheirExamples) {
    const QDateTime zaman(QDate(2024, 3, 28), QTime(17, 6, 32));
    EXPECT_EQ(TekilBarkod(1, zaman), "10328170632");
    EXPECT_EQ(TekilBarkod(12, zaman).size(), 12);
    EXPECT_EQ(TekilBarkod(3, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))), "30102030405");

    struct Durum {
        QString deger, topNo, beklenen;
    };
    const Durum durumlar[] = {
        {"4711", "35", "471100000035"},           {"12", "1", "120000000001"},
        {" 4711 ", "35", "471100000035"},         // value trimmed
        {"1234567890123", "7", "12345678901237"}, // 13 characters: no zeros
        {"123456789012", "99", "12345678901299"}, // exactly 12: no zeros
        {"12345678901", "123", "12345678901123"}, // number wider than the room
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(BagliBarkod(d.deger, d.topNo), d.beklenen) << d.deger.toStdString();

    // Bound mode without a bound field uses label field 1; unique ignores fields.
    const std::array<QString, 6> alanlar{"55", "77", "", "", "", ""};
    EXPECT_EQ(TopBarkodu({false, std::nullopt, 1}, alanlar, "2", zaman), "550000000002");
    EXPECT_EQ(TopBarkodu({false, 2, 1}, alanlar, "2", zaman), "770000000002");
    EXPECT_EQ(TopBarkodu({true, 2, 4}, alanlar, "2", zaman), "40328170632");
}

TEST(TopBarkodu, BoundFieldIsTheFirstExactName) {
    const std::array<QString, 6> sol{"Parti No", "Desen", "Renk", "Desen", "", ""};
    EXPECT_EQ(BagliAlanBul("Parti No", sol), 1);
    EXPECT_EQ(BagliAlanBul("Desen", sol), 2);
    EXPECT_EQ(BagliAlanBul("parti no", sol), std::nullopt);  // case matters
    EXPECT_EQ(BagliAlanBul("Parti No ", sol), std::nullopt); // spaces matter
    EXPECT_EQ(BagliAlanBul("Yok", sol), std::nullopt);
}

TEST(MetreKurali, TextAndRefusals) {
    struct Durum {
        QString gosterge, metin;
        bool tamam;
    };
    const Durum durumlar[] = {
        {"12.34", "12.30", true},   {"7.05", "7.00", true},    {"1.09", "1.00", true},
        {"0.99", "0.90", false},    {"00.00", "00.00", false}, {"", "0", false},
        {"  ", " 0", false},        {"12,34", "12,30", false}, {"1a.50", "1a.50", false},
        {"999.99", "999.90", true}, {"-5.00", "-5.00", false}, {"1.-1", "1.-0", false},
    };
    for (const Durum& d : durumlar) {
        const MetreDenetimi m = MetreDenetle(d.gosterge);
        EXPECT_EQ(m.metin, d.metin) << d.gosterge.toStdString();
        EXPECT_EQ(m.tamam, d.tamam) << d.gosterge.toStdString();
    }
}

TEST(ElleGiris, KeyRules) {
    using K = ElleTusSonucu;
    struct Durum {
        QString metin;
        char tus;
        K::Karar karar;
        char karakter;
    };
    const Durum durumlar[] = {
        {"12", '\r', K::Onayla, '\r'},    {"1", ',', K::Kabul, '.'}, // comma becomes the point
        {"", '.', K::Red, '.'},                                      // no leading point
        {"", ',', K::Red, '.'},           {"1.5", '.', K::Red, '.'}, // one point only
        {"1.50", '7', K::Red, '7'},                                  // two decimals: only Backspace
        {"12.50", '7', K::Red, '7'},      {"123.45", '7', K::Red, '7'},
        {"123.45", '\b', K::Kabul, '\b'}, {"1.5", '7', K::Kabul, '7'},
        {"123", '4', K::Red, '4'}, // a fourth digit before the point
        {"123", '.', K::Kabul, '.'},      {"123", '\b', K::Kabul, '\b'},
        {"12", 'a', K::Red, 'a'},         {"12", '-', K::Red, '-'},
        {"", '0', K::Kabul, '0'},         {"", '\b', K::Kabul, '\b'},
    };
    for (const Durum& d : durumlar) {
        const ElleTusSonucu s = ElleGirisTusu(d.metin, QChar::fromLatin1(d.tus));
        EXPECT_EQ(s.karar, d.karar) << d.metin.toStdString() << " + " << int(d.tus);
        if (s.karar == K::Kabul) {
            EXPECT_EQ(s.karakter, QChar::fromLatin1(d.karakter)) << d.metin.toStdString();
        }
    }

    // Typing "1,5" key by key gives "1.5" and the display "1.50"; 123.456 cannot be typed.
    auto yaz = [](const QString& tuslar) {
        QString metin;
        for (const QChar t : tuslar) {
            const ElleTusSonucu s = ElleGirisTusu(metin, t);
            if (s.karar == ElleTusSonucu::Kabul)
                metin += s.karakter;
        }
        return metin;
    };
    EXPECT_EQ(yaz("1,5"), "1.5");
    EXPECT_EQ(ElleDegerBicimle(yaz("1,5")), "1.50");
    EXPECT_EQ(yaz("123.456"), "123.45");
    EXPECT_EQ(yaz("1234"), "123");
    EXPECT_EQ(ElleDegerBicimle("12."), "12.00");
    EXPECT_EQ(ElleDegerBicimle("  "), std::nullopt);
    EXPECT_EQ(ElleDegerBicimle("1.2.3"), std::nullopt);
}

TEST(ElleGiris, WholeTextLimit) {
    const std::pair<QString, std::optional<QString>> durumlar[] = {
        {"", ""},
        {"999.99", "999.99"},
        {" 12,5 ", "12.5"},
        {".5", ".5"},
        {"12.", "12."},
        {"1000", std::nullopt},
        {"1234.5", std::nullopt},
        {"1.234", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-5", std::nullopt},
        {"1e3", std::nullopt},
        {"12 5", std::nullopt},
    };
    for (const auto& [metin, beklenen] : durumlar)
        EXPECT_EQ(ElleMetniDuzelt(metin), beklenen) << metin.toStdString();
}

TEST(BagliAlan, KeyAndTextRules) {
    for (const char c : {'0', '9', '\b', '\t', '\r', '\x1b', '\x7f'})
        EXPECT_TRUE(BagliAlanTusuKabulMu(QChar::fromLatin1(c))) << int(c);
    for (const char c : {'a', ' ', '.', '-', ','})
        EXPECT_FALSE(BagliAlanTusuKabulMu(QChar::fromLatin1(c))) << int(c);
    EXPECT_TRUE(BagliAlanMetniGecerliMi("4711"));
    EXPECT_TRUE(BagliAlanMetniGecerliMi("   "));
    EXPECT_FALSE(BagliAlanMetniGecerliMi("47 11"));
    EXPECT_FALSE(BagliAlanMetniGecerliMi("4711a"));
}

} // namespace
