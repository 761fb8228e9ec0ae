// A customer's or pattern's name checked against the station's label when it
// is saved: only the field the name itself spoils is named.
#include "core/config/ayarlar.h"
#include "core/customers/musterikaydi.h"
#include "core/station/etikettasmasi.h"
#include "core/util/bildirim.h"
#include "testortam.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The heading (the customer), slot 2 (pattern name) and a fixed text that
// runs off the label already with the sample values.
constexpr char kTasmaSablonu[] = "^XA\r\n^PW300^LL240\r\n"
                                 "^FO10,10^A0N,30,30^FD{V00}^FS\r\n"
                                 "^FO10,60^A0N,30,30^FD{V04}^FS\r\n"
                                 "^FO250,200^A0N,30,30^FDSABIT YAZI^FS\r\n^XZ\r\n";

class EtiketTasmasiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ay.Dil = 1;
        ay.SeciliEtiket = klasor.dosya("etiket.zvos");
        ay.Sol = {"Desen Adı", "Varyant", "", "", "", ""};
        ay.Diz = {"Müşteri Desen Kod", "Desen Adı", "Varyant", "", "", "", "", "", ""};
        DosyaYazTest(ay.SeciliEtiket, kTasmaSablonu);
    }
    TestProgramKlasoru klasor;
    Ayarlar ay;
};

TEST_F(EtiketTasmasiTest, OnlyTheFieldTheSavedNameSpoilsIsNamed) {
    ASSERT_FALSE(
        EtiketTasmalari("^XA^PW300^LL240^FO250,200^A0N,30,30^FDSABIT YAZI^FS^XZ", EtiketDili::ZPL)
            .isEmpty())
        << "the fixed text is spoiled with the samples alone";
    const QString uzun =
        QStringLiteral("Şule Tekstil Boya Apre ve Terbiye Sanayi Ticaret Anonim Şti.");
    const auto desen = [&](const QString& musteri, const QString& ad) {
        return EtiketTasmasi::desen(ay, {0, musteri, QStringLiteral("D-1"), ad, "Mor"});
    };
    const struct {
        const char* durum;
        QStringList tasmalar;
        QString alan; // the field named; empty: nothing
    } durumlar[] = {
        {"a long customer name", EtiketTasmasi::musteri(ay, uzun), "\"ŞULE TEKSTİL BOYA"},
        {"a short customer name", EtiketTasmasi::musteri(ay, "Akın"), {}},
        {"a long pattern name", desen("Akın", "Saten Çizgili Jakarlı Poplin"), "\"Saten Çizgili"},
        {"a short pattern under a long customer", desen(uzun, "Saten"), {}},
    };
    for (const auto& d : durumlar) {
        const std::string hepsi = d.tasmalar.join(QLatin1Char('\n')).toStdString();
        if (d.alan.isEmpty()) {
            EXPECT_TRUE(d.tasmalar.isEmpty()) << d.durum << ": " << hepsi;
            continue;
        }
        ASSERT_EQ(d.tasmalar.size(), 1) << d.durum << ": " << hepsi;
        EXPECT_TRUE(d.tasmalar[0].startsWith(d.alan)) << d.durum << ": " << hepsi;
        EXPECT_TRUE(d.tasmalar[0].contains(QStringLiteral("etiketin kenarından taşıyor")))
            << d.durum << ": " << hepsi;
    }
}

TEST_F(EtiketTasmasiTest, WithoutATemplateNothingIsCheckedOrTold) {
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    ay.Dil = 0;
    EXPECT_TRUE(EtiketTasmasi::musteri(ay, QString(80, QLatin1Char('W'))).isEmpty());
    ay.Dil = 1;
    ay.SeciliEtiket = klasor.dosya("yok.zvos");
    EXPECT_TRUE(EtiketTasmasi::musteri(ay, QString(80, QLatin1Char('W'))).isEmpty());
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirim.count(), 0) << "a customer screen save is no label print";
}

} // namespace
