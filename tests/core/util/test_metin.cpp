#include "core/util/metin.h"
#include "qtyazdir.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace kt;

namespace {

struct MetinDurum {
    QString girdi;
    QString beklenen;
};

struct DogruMu {
    QString girdi;
    bool beklenen;
};

template <typename F> void TabloDene(const std::vector<MetinDurum>& tablo, F islem) {
    for (const MetinDurum& d : tablo) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(islem(d.girdi), d.beklenen);
    }
}

template <typename F> void TabloDene(const std::vector<DogruMu>& tablo, F islem) {
    for (const DogruMu& d : tablo) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(islem(d.girdi), d.beklenen);
    }
}

// Restores the process-wide default locale after a test changed it.
class VarsayilanYerel : public ::testing::Test {
protected:
    void SetUp() override { onceki_ = QLocale(); }
    void TearDown() override { QLocale::setDefault(onceki_); }
    QLocale onceki_;
};

} // namespace

TEST(Metin, SayiMiKabulEderYalnizcaRakam) {
    TabloDene(std::vector<DogruMu>{{"", false},
                                   {"   ", false},
                                   {" 12", false},
                                   {"12 ", false},
                                   {"0", true},
                                   {"0123456789", true},
                                   {"12a", false},
                                   {"-1", false},
                                   {"1.5", false},
                                   {QStringLiteral("١٢"), false}},
              SayiMi);
}

TEST_F(VarsayilanYerel, OndalikMetinNoktaKullanirVeKesmez) {
    // A Turkish default locale would write "3,14"; the helper must not follow it.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(OndalikMetin(3.14159, 8, 2), "    3.14");
    EXPECT_EQ(OndalikMetin(2.0, 4, 0), "   2");
    EXPECT_EQ(OndalikMetin(-12.5, 3, 1), "-12.5");
    EXPECT_EQ(OndalikMetin(1234567.891, 0, 3), "1234567.891");
}

TEST(Metin, IlkKarakterIslemleri) {
    EXPECT_EQ(NoktaVirgul("1.2.3"), "1,2.3");
    EXPECT_EQ(NoktaVirgul("12"), "12");
}

TEST(Metin, BinlikBicimle) {
    TabloDene(std::vector<MetinDurum>{{"", ""},
                                      {"999", "999"},
                                      {"1000", "1.000"},
                                      {"12,5", "12,5"},
                                      {"1234.5", "1234.5"},
                                      {"1234567", "1.234.567"},
                                      {"123456789012345", "123.456.789.012.345"},
                                      {"1234567890123456", "0"},
                                      {"-1234567", "-1.234.567"}},
              BinlikBicimle);
}

TEST(Metin, ParaBicimle) {
    struct Durum {
        QString girdi;
        bool paraBirimi;
        QString beklenen;
    };
    const Durum tablo[] = {{"1234.5", true, "1.234,50 TL."},
                           {"1234", false, "1234"},
                           {"123.5", false, "123,5"},
                           {"12.5", true, "12,5 TL."},
                           {" 1234567.25 ", false, "1.234.567,25"},
                           {"1234,5", false, "1.234,50"},
                           {"1234.", false, "1.234,"},
                           {"1234567890123456.5", false, "0"}};
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(ParaBicimle(d.girdi, d.paraBirimi), d.beklenen);
    }
}

TEST(Metin, EpostaGecerli) {
    TabloDene(std::vector<DogruMu>{{"ali@ornek.com", true},
                                   {"a@ornek.com", true},
                                   {"a_l-i.v@or-nek_x.com.tr", true},
                                   {"@ornek.com", false},
                                   {"ali@a.b", false},
                                   {"ali@ornekcom.", false},
                                   {"ali@ornek.c", false},
                                   {"ali@ornekcom", false},
                                   {"ali veli@ornek.com", false},
                                   {QStringLiteral("ali@örnek.com"), false},
                                   {"ali@ornek.com@x", false},
                                   {"", false}},
              EpostaGecerli);
}

TEST(Metin, IlerlemeMetniDonenIsaretVeNoktalar) {
    const MetinDurum tablo[] = {{"0", "Aktar : 250  1  0 ."},
                                {"1", "Aktar : 250  /  1 .."},
                                {"2", QStringLiteral("Aktar : 250  ¬  2 ...")},
                                {"3", "Aktar : 250  \\  3 ...."},
                                {"7", "Aktar : 250  \\  7 ........"},
                                {"8", "Aktar : 250  1  8 ."},
                                {"13", "Aktar : 250  /  13 ......"}};
    for (const MetinDurum& d : tablo) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(IlerlemeMetni("Aktar", 250, d.girdi.toLongLong()), d.beklenen);
    }
}
