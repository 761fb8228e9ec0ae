// The save rule of the label print settings: slot captions from positions,
// validation, the keys written and the context updated.
#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketdoldurucu.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <gtest/gtest.h>

namespace {

using E = EtiketCiktiAyari;

EtiketCiktiAyari Ayar(std::initializer_list<std::pair<int, int>> konumlar) {
    EtiketCiktiAyari a;
    a.adlar = {"Parti No", "Renk", "Kalite", "Twst_4", "", "Twst_6"};
    for (const auto& [satir, konum] : konumlar)
        a.konum[std::size_t(satir)] = konum;
    return a;
}

TEST(EtiketCiktiAyari, SlotCaptionsFromPositions) {
    const struct {
        const char* ad;
        EtiketCiktiAyari ayar;
        std::array<QString, 9> diz;
    } durumlar[] = {
        {"example",
         Ayar({{E::Musteri, 1}, {E::TopNo, 2}, {E::Alan1, 3}}),
         {"Müşteri ", "Top No", "Parti No"}},
        {"a later row wins a shared position",
         Ayar({{E::DesenKod, 2}, {E::Alan3, 2}}),
         {"", "Kalite"}},
        {"all at 0", Ayar({}), {}},
        {"every slot",
         Ayar({{E::Musteri, 9},
               {E::DesenKod, 8},
               {E::TopNo, 7},
               {E::Alan1, 6},
               {E::Alan2, 5},
               {E::Alan3, 4},
               {E::Alan4, 3},
               {E::Alan5, 2},
               {E::Alan6, 1}}),
         {"Twst_6", "", "Twst_4", "Kalite", "Renk", "Parti No", "Top No", "Müşteri Desen Kod",
          "Müşteri "}},
        {"positions outside 0..9 place nothing", Ayar({{E::Musteri, 10}, {E::TopNo, -1}}), {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(d.ayar.duzeltilmis().dizler(), d.diz) << d.ad;
}

TEST(EtiketCiktiAyari, Validation) {
    EtiketCiktiAyari a = Ayar({{E::Alan2, 12}});
    a.adlar[1] = QString(45, QLatin1Char('r'));
    a.ciktiSayisi = 0;
    const EtiketCiktiAyari d = a.duzeltilmis();
    EXPECT_EQ(d.konum[E::Alan2], 0);
    EXPECT_EQ(d.adlar[1], QString(40, QLatin1Char('r')));
    EXPECT_EQ(d.ciktiSayisi, 1);
    a.ciktiSayisi = 15;
    EXPECT_EQ(a.duzeltilmis().ciktiSayisi, 9);
}

TEST(EtiketCiktiAyari, SaveWritesTheKeysAndTheContext) {
    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    baglam.programKlasoru = klasor.yol();
    baglam.programAdi = QStringLiteral("KuponTakip");
    // Keys the screen does not own must survive; a stale Diz_5 is cleared.
    DosyaYazTest(baglam.ayarDosyasi(), "; yorum\r\n[Etiket]\r\nBaslik=ESKI\r\nDiz_5=Renk\r\n");
    baglam.ayarlariUygula(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()));

    EtiketCiktiAyari a = Ayar({{E::Musteri, 1}, {E::DesenKod, 2}, {E::Alan1, 3}});
    a.sabitBaslik = true;
    a.baslik = QStringLiteral("YENİ");
    a.ciktiSayisi = 3;
    a.kutularaKayit = true;
    AyarYazici yazici(baglam.ayarlar, baglam.ayarDosyasi());
    ASSERT_TRUE(a.kaydet(yazici));

    EXPECT_EQ(baglam.ayarlar.Diz[0], "Müşteri ");
    EXPECT_EQ(baglam.ayarlar.Diz[4], "");
    EXPECT_EQ(baglam.ayarlar.Baslik, "YENİ");
    EXPECT_EQ(baglam.ayarlar.Sol[4], "");

    const QByteArray dosya = DosyaIcerigi(baglam.ayarDosyasi());
    EXPECT_TRUE(dosya.startsWith("; yorum\r\n"));
    EXPECT_TRUE(dosya.contains("Diz_1=\"M\xfc\xfe"
                               "teri \"\r\n"))
        << dosya.constData();
    // The heading survives a restart like the other values.
    EXPECT_TRUE(dosya.contains("Baslik=YEN\xdd\r\n")) << dosya.constData();

    const Ayarlar okunan = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
    EXPECT_EQ(okunan.Diz, baglam.ayarlar.Diz);
    EXPECT_EQ(okunan.Sol, baglam.ayarlar.Sol);
    EXPECT_EQ(okunan.No_Sol_x, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(okunan.No_Sol, (std::array<int, 6>{3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(okunan.BCiktiSayi, 3);
    EXPECT_TRUE(okunan.SabitEBaslik && okunan.KutularaKayit);
    EXPECT_EQ(okunan.Baslik, "YENİ");
    EXPECT_FALSE(okunan.DataGuncel);

    // What the screen stores is what the filler recognises.
    EtiketGirdisi g;
    g.ayarlariAl(okunan);
    g.musteri = QStringLiteral("Demir");
    g.desenKod = QStringLiteral("D-7");
    g.alanlar[0] = QStringLiteral("4711");
    const EtiketSonucu s =
        EtiketDeiskenMi({QStringLiteral("{V01}{X1}{V02}"), QStringLiteral("{V03}{X2}{V04}"),
                         QStringLiteral("{V05}{X3}{V06}")},
                        g);
    EXPECT_EQ(s.satirlar.join('|').toStdString(),
              "Müşteri :Demir|Müşteri Desen Kod:D-7|Parti No:4711");
}

TEST(EtiketCiktiAyari, UnwritableFileStillUpdatesTheContext) {
    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    baglam.programKlasoru = klasor.dosya("yok/klasor");
    baglam.programAdi = QStringLiteral("KuponTakip");
    AyarYazici yazici(baglam.ayarlar, baglam.ayarDosyasi());
    EXPECT_FALSE(Ayar({{E::TopNo, 1}}).kaydet(yazici));
    EXPECT_EQ(baglam.ayarlar.Diz[0], "Top No");
}

} // namespace
