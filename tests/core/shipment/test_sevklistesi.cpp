#include "core/config/ayarlar.h"
#include "core/config/uygulamabaglami.h"
#include "core/shipment/barkodgirisi.h"
#include "core/shipment/genelliste.h"
#include "core/shipment/sevklistesi.h"
#include "core/shipment/sevkoturumu.h"
#include "core/util/bildirim.h"
#include "testortam.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

SevkTopu ListeTopu(const QString& barkod, const QString& mt, int kupon,
                   const QString& kg = "1.00") {
    SevkTopu t;
    t.barkod = barkod;
    t.mt = mt;
    t.kupon = kupon;
    t.kg = kg;
    return t;
}

TEST(SevkListesi, PlacementAndPage) {
    struct Durum {
        int n;
        SevkListesi::Yer yer;
        int sayfa;
    };
    const Durum durumlar[] = {
        {1, {1, 1}, 1},      {44, {1, 44}, 1},  {45, {2, 1}, 1},    {88, {2, 44}, 1},
        {89, {3, 1}, 2},     {176, {4, 44}, 2}, {177, {5, 1}, 3},   {353, {9, 1}, 5},
        {396, {9, 44}, 5},   {397, {10, 1}, 5}, {440, {10, 44}, 5}, {441, {10, 45}, 5},
        {500, {10, 104}, 5},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(SevkListesi::yer(d.n), d.yer) << d.n;
        EXPECT_EQ(SevkListesi::sayfa(d.n), d.sayfa) << d.n;
    }
}

TEST(SevkListesi, ListsFillAndShowAsRollsArrive) {
    SevkListesi l;
    EXPECT_TRUE(l.listeGorunur(1));
    EXPECT_FALSE(l.listeGorunur(2));
    for (int i = 1; i <= 441; ++i)
        l.ekle(ListeTopu(QString::number(10000000000LL + i), "1.00", 1));
    EXPECT_EQ(l.liste(1).size(), 44);
    EXPECT_EQ(l.liste(2).first().nm, 45);
    EXPECT_EQ(l.liste(10).size(), 45);
    EXPECT_EQ(l.liste(10).last().nm, 441);
    EXPECT_TRUE(l.listeGorunur(10));
}

TEST(SevkListesi, ExcludedRollsLeaveTotalsAndPreparedListButStayDuplicates) {
    SevkListesi l;
    l.ekle(ListeTopu("11111111111", "30.00", 1, "7.30"));
    l.ekle(ListeTopu("22222222222", "60.50", 2, "8.25"));
    l.ekle(ListeTopu("33333333333", "120.00", 4, "9.00"));
    l.setDahil(2, false);

    const SevkListesi::Toplamlar t = l.toplamlar();
    EXPECT_EQ(t.topSayisi, 2);
    EXPECT_EQ(t.kupon, 5);
    EXPECT_DOUBLE_EQ(t.metraj, 150.0);
    EXPECT_DOUBLE_EQ(t.kg, 16.3);

    const QList<HazirTop> h = l.SevkeHazirla();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].sira, 1);
    EXPECT_EQ(h[1].sira, 2);
    EXPECT_EQ(h[1].top.barkod, "33333333333");
    EXPECT_EQ(h[1].top.nm, 3);
    EXPECT_TRUE(l.varMi("22222222222"));

    // Including again keeps the roll's number and coupons.
    l.setDahil(2, true);
    EXPECT_EQ(l.toplamlar().kupon, 7);
    EXPECT_EQ(l.SevkeHazirla()[1].top.nm, 2);
}

// The save gets the included rolls and their totals in the screen's format,
// whatever the rolls' own texts look like.
TEST(SevkOturumu, SaveInputComesFromTheIncludedRolls) {
    SevkOturumu o;
    o.liste().ekle(ListeTopu("11111111111", "12.5", 3, "1.2"));
    o.liste().ekle(ListeTopu("22222222222", "100.00", 9, "20"));
    o.liste().ekle(ListeTopu("33333333333", "7.25", 2, "0.5"));
    o.liste().setDahil(2, false);

    const SevkGirdisi g = o.girdi("ACME", "ali (3)", 41);
    EXPECT_EQ(g.musteri, "ACME");
    EXPECT_EQ(g.kim, "ali (3)");
    EXPECT_EQ(g.topSayisi, "2");
    EXPECT_EQ(g.kupon, "5");
    EXPECT_EQ(g.metraj, "19.75");
    EXPECT_EQ(g.kg, "1.70");
    EXPECT_EQ(g.sayac, 41);
    EXPECT_FALSE(g.yazdirilanNo.has_value());
    ASSERT_EQ(g.liste.size(), 2);
    EXPECT_EQ(g.liste[1].sira, 2);
    EXPECT_EQ(g.liste[1].top.barkod, "33333333333");

    const SevkGirdisi bos = SevkOturumu().girdi("ACME", "ali", 2);
    EXPECT_EQ(bos.topSayisi, "0");
    EXPECT_EQ(bos.metraj, "0.00");
    EXPECT_EQ(bos.kg, "0.00");
    EXPECT_TRUE(bos.liste.isEmpty());
}

TEST(SevkOturumu, ClosingAsksOnlyAfterAReadAndBeforeTheSave) {
    SevkOturumu o;
    EXPECT_FALSE(o.kapatmadanSorulmali());
    o.okundu();
    EXPECT_TRUE(o.kapatmadanSorulmali());
    EXPECT_FALSE(o.kaydedildiMi());
    o.kaydedildi();
    EXPECT_FALSE(o.kapatmadanSorulmali());
    EXPECT_TRUE(o.kaydedildiMi());
}

// A printed list binds the save to its number; when another station takes
// it, the save waits for a new print, which binds the new number.
TEST(SevkOturumu, PrintedNumberTakenMeanwhile) {
    SevkOturumu o;
    EXPECT_EQ(o.numaraAlindi(7), 7);
    EXPECT_FALSE(o.yenidenYazdirilmali());

    o.yazildi(8);
    EXPECT_EQ(o.girdi("A", "k", 9).yazdirilanNo, 8);
    EXPECT_EQ(o.numaraAlindi(9), 8);
    EXPECT_TRUE(o.yenidenYazdirilmali());
    EXPECT_FALSE(o.girdi("A", "k", 9).yazdirilanNo.has_value());

    o.yazildi(9);
    EXPECT_FALSE(o.yenidenYazdirilmali());
    EXPECT_EQ(o.girdi("A", "k", 9).yazdirilanNo, 9);
}

// Only a stored shipment moves the counters on and ends the session (closing
// then asks nothing); every other outcome keeps the list for another press.
TEST(SevkOturumu, OnlyAStoredSaveMovesTheCountersOn) {
    using Durum = SevkKayitSonucu::Durum;
    using Gorunum = SevkKayitGorunumu::Durum;
    const auto sonuc = [](Durum d, qint64 no = 5) {
        SevkKayitSonucu s;
        s.durum = d;
        s.sevkNo = no;
        return s;
    };
    SevkKayitSonucu yerlesmedi = sonuc(Durum::Kaydedildi);
    yerlesmedi.arsivYerlesmedi = true;
    SevkKayitSonucu eksik = sonuc(Durum::StoktaYok);
    eksik.eksikBarkodlar = {"22222222222"};
    SevkKayitSonucu hata = sonuc(Durum::VeritabaniHatasi);
    hata.hata.emplace("disk I/O error");
    struct Vaka {
        const char* ad;
        SevkKayitSonucu s;
        Gorunum gorunum;
        QString bildirim; // the one notice's title, empty for none
        qint64 siradaki;  // the context's next number afterwards
        QList<int> isaretliler;
    };
    const Vaka vakalar[] = {
        {"stored", sonuc(Durum::Kaydedildi), Gorunum::Kaydedildi, "", 6, {}},
        {"stored under another number",
         sonuc(Durum::Kaydedildi, 7),
         Gorunum::Kaydedildi,
         "SEVK NO DEĞİŞTİ",
         8,
         {}},
        {"stored, archive not renamed", yerlesmedi, Gorunum::Kaydedildi, "SEVK KAYDEDILDI", 6, {}},
        {"no customer", sonuc(Durum::MusteriSecilmedi), Gorunum::MusteriSecilmedi, "", 5, {}},
        {"shipped elsewhere", eksik, Gorunum::Kaydedilmedi, "SEVK KAYDEDILMEDI", 5, {2}},
        {"database failure", hata, Gorunum::Kaydedilmedi, "KAYIT YAPILAMADI", 5, {}},
        {"archive not written",
         sonuc(Durum::ArsivHatasi),
         Gorunum::Kaydedilmedi,
         "SEVK KAYDEDILMEDI",
         5,
         {}},
        {"number taken", sonuc(Durum::NumaraAlindi, 9), Gorunum::NumaraAlindi, "", 9, {}},
    };
    const TestProgramKlasoru klasor;
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        UygulamaBaglami b;
        b.programKlasoru = b.veritabaniKlasoru = klasor.yol();
        b.programAdi = QStringLiteral("KuponTakip");
        b.siradakiSevkNo = 5;
        SevkOturumu o;
        o.setGunlukSayi(2);
        o.liste().ekle(ListeTopu("11111111111", "10", 1));
        o.liste().ekle(ListeTopu("22222222222", "20", 2));
        const SevkGirdisi g = o.girdi("ACME", "ali", b.siradakiSevkNo);
        KuyruktakileriTeslimEt();
        QSignalSpy bildirimler(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);

        const SevkKayitGorunumu gorunum = o.kayitSonucu(v.s, g, b);
        KuyruktakileriTeslimEt();
        const bool kaydedildi = v.gorunum == Gorunum::Kaydedildi;
        EXPECT_EQ(gorunum.durum, v.gorunum);
        EXPECT_EQ(o.kaydedildiMi(), kaydedildi);
        EXPECT_EQ(b.siradakiSevkNo, v.siradaki);
        EXPECT_EQ(o.gunlukSayi(), kaydedildi ? 3 : 2);
        EXPECT_EQ(gorunum.isaretliler, v.isaretliler);
        EXPECT_EQ(o.liste().toplamlar().topSayisi, 2 - int(v.isaretliler.size()));
        ASSERT_EQ(bildirimler.size(), v.bildirim.isEmpty() ? 0 : 1);
        if (!v.bildirim.isEmpty()) {
            EXPECT_EQ(bildirimler.at(0).at(0).toString(), v.bildirim);
        }
    }
}

TEST(BarkodGirisi, KeysLengthsAndReaderChunks) {
    for (QChar c : QStringLiteral("0123456789.\b\r"))
        EXPECT_TRUE(BarkodGirisi::tusKabul(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ -,/ş"))
        EXPECT_FALSE(BarkodGirisi::tusKabul(c)) << int(c.unicode());

    EXPECT_FALSE(BarkodGirisi::kendiligindenEkle("1234567890", true));
    EXPECT_TRUE(BarkodGirisi::kendiligindenEkle("12345678901", true));
    EXPECT_FALSE(BarkodGirisi::kendiligindenEkle("12345678901", false));
    EXPECT_TRUE(BarkodGirisi::kendiligindenEkle("123456789012", false));

    EXPECT_EQ(BarkodGirisi::seriParca("123 45\r\n678"), "12345678");
    EXPECT_EQ(BarkodGirisi::seriParca("\r\n"), "");
}

TEST(BarkodGirisi, ReaderPortFromTheSettings) {
    struct Durum {
        const char* barPort;
        bool barkodHiz;
        const char* ad;
        qint32 hiz;
        bool klavye;
        const char* cihaz;
    };
    const Durum durumlar[] = {
        {"USB", false, "USB", 115200, true, ""},
        {"USB Klavye", true, "USB K", 9600, false, "/dev/ttyS9"},
        {"Com3", true, "Com3", 9600, false, "/dev/ttyS2"},
        {"Com9", false, "Com9", 115200, false, "/dev/ttyS8"},
        {"Com10", false, "Com10", 115200, false, "/dev/ttyS9"},
        {"", false, "", 115200, false, "/dev/ttyS9"},
    };
    for (const Durum& d : durumlar) {
        Ayarlar a;
        for (int i = 0; i < int(a.Com.size()); ++i)
            a.Com[size_t(i)] = QStringLiteral("/dev/ttyS%1").arg(i);
        a.BarPort = d.barPort;
        a.BarkodHiz = d.barkodHiz;
        const BarkodGirisi::OkuyucuPortu p = BarkodGirisi::okuyucuPortu(a);
        EXPECT_EQ(p.ad, d.ad) << d.barPort;
        EXPECT_EQ(p.hiz, d.hiz) << d.barPort;
        EXPECT_EQ(p.klavye, d.klavye) << d.barPort;
        EXPECT_EQ(p.cihaz, d.cihaz) << d.barPort;
    }
}

} // namespace

namespace {

TEST(GenelListe, WrittenToTheScratchFileAndReadBackByDesen) {
    TestProgramKlasoru klasor;
    SevkListesi l;
    SevkTopu a = ListeTopu("11111111111", "12.50", 1, "7.30");
    a.desen = "Zeytin";
    SevkTopu b = ListeTopu("22222222222", "30.00", 2);
    b.desen = "Ada";
    SevkTopu c = ListeTopu("33333333333", "45.00", 3);
    c.desen = "Ada";
    l.ekle(a);
    l.ekle(b);
    l.ekle(c);
    l.ekle(ListeTopu("44444444444", "50.00", 4));
    l.setDahil(4, false);
    // A stale file of an earlier press is replaced.
    QDir().mkpath(klasor.dosya("Data"));
    DosyaYazTest(GenelListe::dosyaYolu(klasor.yol()), "eski");

    const QList<GenelListeSatiri> s = GenelListe::yenile(l, true, klasor.yol());
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].barkod, "22222222222");
    EXPECT_EQ(s[1].barkod, "33333333333");
    EXPECT_EQ(s[2].barkod, "11111111111");
    EXPECT_EQ(s[2].siraNo, 1);
    EXPECT_EQ(s[2].metraj, "12,50");
    EXPECT_EQ(s[2].kg, "7,30");
    EXPECT_EQ(s[1].kupon, 3);

    const QByteArray xml = DosyaIcerigi(GenelListe::dosyaYolu(klasor.yol()));
    EXPECT_TRUE(xml.contains("<DATAPACKET"));
    EXPECT_EQ(xml.count("<ROW "), 3);

    EXPECT_EQ(GenelListe::yenile(l, false, klasor.yol())[2].metraj, "12.50");
}

} // namespace
