// The machine station core without its screen: the pattern rule, the template
// read at opening, the print action's counter, the banner and the device
// wiring on pseudo-terminals, on a real SQLite file.
#include "core/devices/ptycifti.h"
#include "core/station/makinaistasyonu.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "istasyonortami.h"
#include "testortam.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

class MakinaIstasyonuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        IstasyonBaglamiKur(b, vt, klasor.yol());
        // The station prints to the label printer's serial port: nothing is
        // there in these tests, the label simply goes nowhere.
        b.ayarlar.YaziciPort = QStringLiteral("Com1");
        b.ayarlar.Com[0] = klasor.dosya("yazici-yok");
        DosyaYazTest(b.ayarlar.SeciliEtiket, "^XA\r\n^FD{V00}^FS\r\n^FD{V13}^FS\r\n^XZ\r\n");
    }

    QStringList bildirimMetinleri(const QSignalSpy& spy) {
        KuyruktakileriTeslimEt();
        QStringList l;
        for (const QList<QVariant>& b : spy)
            l << b.at(1).toString();
        return l;
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    UygulamaBaglami b;
};

TEST_F(MakinaIstasyonuTest, CustomerGivesPatternCodesAndACodeGivesFieldsOneAndTwo) {
    vt.calistir("insert into Musteri(Ad) values('Akin Tekstil'),('Bora')");
    vt.calistir("insert into Desen(MusteriAd,Kod,DesenAd,Varyant) values "
                "('Akin Tekstil','D-9','Saten','Lacivert'),('Akin Tekstil','D-9','Saten','Mor'),"
                "('Akin Tekstil','D-1','Poplin','Beyaz'),('Bora','D-9','Keten','Gri')");
    MakinaIstasyonu istasyon(b);
    EXPECT_EQ(istasyon.listeler().musteriler, (QStringList{"Akin Tekstil", "Bora"}));
    EXPECT_EQ(istasyon.desenKodlari("  Akin Tekstil "), (QStringList{"D-9", "D-9", "D-1"}));
    EXPECT_TRUE(istasyon.desenKodlari("Akin").isEmpty()) << "a name typed halfway has none";

    const MakinaIstasyonu::DesenAlanlari a = istasyon.desenAlanlari("Akin Tekstil", " D-9 ");
    EXPECT_EQ(a.adlar, (QStringList{"Saten", "Saten"}));
    EXPECT_EQ(a.varyantlar, (QStringList{"Lacivert", "Mor"}));
    EXPECT_TRUE(istasyon.desenAlanlari("Akin Tekstil", "D-7").adlar.isEmpty());
}

TEST_F(MakinaIstasyonuTest, ThePatternCodeIsComparedByTheDatabase) {
    // A server whose collation ignores case, played by SQLite's NOCASE: the
    // code typed in small letters finds the pattern as the server would.
    vt.calistir("DROP TABLE Desen");
    vt.calistir("CREATE TABLE Desen(Id INTEGER PRIMARY KEY, MusteriAd TEXT COLLATE NOCASE, "
                "Kod TEXT COLLATE NOCASE, DesenAd TEXT, Varyant TEXT)");
    vt.calistir(
        "insert into Desen(MusteriAd,Kod,DesenAd,Varyant) values "
        "('Akin Tekstil','D-9A','Saten','Lacivert'),('Akin Tekstil','D-1','Poplin','Beyaz')");
    MakinaIstasyonu istasyon(b);
    const MakinaIstasyonu::DesenAlanlari a = istasyon.desenAlanlari("akin tekstil", " d-9a ");
    EXPECT_EQ(a.adlar, QStringList{"Saten"});
    EXPECT_EQ(a.varyantlar, QStringList{"Lacivert"});
}

TEST_F(MakinaIstasyonuTest, ADatabaseFailureGivesEmptyAnswersAndTheRedNotice) {
    MakinaIstasyonu istasyon(b);
    vt.calistir("DROP TABLE Desen");
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    EXPECT_TRUE(istasyon.desenKodlari("Akin Tekstil").isEmpty());
    EXPECT_TRUE(istasyon.desenAlanlari("Akin Tekstil", "D-9").adlar.isEmpty());
    EXPECT_EQ(bildirimMetinleri(bildirim), (QStringList{"VERİTABANI HATASI", "VERİTABANI HATASI"}));
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "KAYIT YAPILAMADI");
}

TEST_F(MakinaIstasyonuTest, TheTemplateIsReadAtOpeningAndItsAbsenceTold) {
    const struct {
        const char* ad;
        int dil;
        bool dosyaVar;
        QStringList bildirimler;
    } durumlar[] = {
        {"ZPL template present", 1, true, {}},
        {"no such label language", 9, true, {"Seçili Etiket Tipi Yok"}},
        {"template file missing", 1, false, {"Secili Yok"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        b.ayarlar.Dil = d.dil;
        if (!d.dosyaVar)
            QFile::remove(b.ayarlar.SeciliEtiket);
        QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
        MakinaIstasyonu istasyon(b);
        EXPECT_EQ(bildirimMetinleri(bildirim), d.bildirimler);
    }
}

TEST_F(MakinaIstasyonuTest, PrintingReportsTheNextNumberAndLeavesTheContextToTheCaller) {
    MakinaIstasyonu istasyon(b);
    EXPECT_EQ(istasyon.siradakiTopNo({"4711", "", "", "", "", ""}), "1");
    YazdirGirdisi g;
    g.alanlar = {"4711", "", "", "", "", ""};
    g.metreGostergesi = QStringLiteral("12.34");
    const YazdirSonucu s = istasyon.yazdir(g);
    ASSERT_EQ(s.durum, YazdirSonucu::Durum::Kaydedildi) << s.metin.toStdString();
    EXPECT_EQ(s.topNoGostergesi, "2");
    EXPECT_EQ(istasyon.sonTopNo(), 2);
    EXPECT_EQ(b.siradakiTopNo, 0);
}

TEST_F(MakinaIstasyonuTest, BannerTakesTheFirstLineInEitherEncoding) {
    const QString sabit = QStringLiteral("KuponTakip  *  Katlama Makina Programi  *  ");
    EXPECT_EQ(MakinaIstasyonu(b).reklamMetni(), sabit);
    DosyaYazTest(klasor.dosya("Reklam.txt"),
                 QStringEncoder("windows-1254").encode(QStringLiteral("Şubat indirimi\r\nikinci")));
    EXPECT_EQ(MakinaIstasyonu(b).reklamMetni(), sabit + "Şubat indirimi");
}

TEST_F(MakinaIstasyonuTest, TheCounterPortFeedsTheDisplayAndStartsTheAction) {
    PtyCifti sayac;
    ASSERT_TRUE(sayac.gecerli());
    b.ayarlar.SayacVar = true;
    b.ayarlar.OtoRunPort = false;
    b.ayarlar.SayacTip = QStringLiteral("HITECH");
    b.ayarlar.MetrePort = QStringLiteral("Com4");
    b.ayarlar.Com[3] = sayac.yol();
    MakinaIstasyonu istasyon(b);
    QSignalSpy panel(&istasyon, &MakinaIstasyonu::metrePaneli);
    QSignalSpy gosterge(&istasyon, &MakinaIstasyonu::metreGostergesiDegisti);
    QSignalSpy yazdir(&istasyon, &MakinaIstasyonu::yazdirIstendi);
    istasyon.cihazlariAc();
    ASSERT_FALSE(panel.isEmpty());
    EXPECT_EQ(panel.last().at(0).toString(), "Com4");
    EXPECT_TRUE(istasyon.metrePortuAcik());

    istasyon.setYazdirHazir(true);
    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    ASSERT_TRUE(yazdir.wait(3000));
    ASSERT_FALSE(gosterge.isEmpty());
    EXPECT_EQ(gosterge.last().at(0).toString(), "38.90");
    istasyon.cihazlariKapat();
}

// What the printer's end of the cable received for one label: up to its last
// command, then the line ends that follow it until the cable is quiet.
QByteArray EtiketOku(PtyCifti& yazici) {
    QByteArray gelen;
    QDeadlineTimer sure(5000);
    while (!gelen.contains("^XZ") && !sure.hasExpired())
        gelen += yazici.oku(1, 200);
    for (QByteArray parca; !(parca = yazici.oku(1, kYoklukSuresiMs)).isEmpty();)
        gelen += parca;
    return gelen;
}

TEST_F(MakinaIstasyonuTest, AReprintSendsTheFirstLabelsBytesAndTakesNoNumber) {
    PtyCifti yazici;
    ASSERT_TRUE(yazici.gecerli());
    b.ayarlar.Com[0] = yazici.yol();
    b.ayarlar.YAZKg = false;
    DosyaYazTest(b.ayarlar.SeciliEtiket,
                 "^XA\r\n^FD{V00}^FS\r\n^FD{V13}^FS\r\n^FD{T1}^FS\r\n^FD{Kg}^FS\r\n^XZ\r\n");
    MakinaIstasyonu istasyon(b);
    istasyon.cihazlariAc();
    YazdirGirdisi g;
    g.musteri = QStringLiteral("AYŞE");
    g.alanlar = {"4711", "Mavi", "", "", "", ""};
    g.metreGostergesi = QStringLiteral("25.55");
    g.kg = QStringLiteral("12.40");
    g.kgYaz = true;
    const YazdirSonucu s = istasyon.yazdir(g);
    ASSERT_EQ(s.durum, YazdirSonucu::Durum::Kaydedildi) << s.metin.toStdString();
    const QByteArray ilk = EtiketOku(yazici);
    ASSERT_TRUE(ilk.contains("^XZ"));

    const qint64 satirSayisi = [&] {
        QSqlQuery q = vt.calistir("select count(*) from Stok");
        return q.next() ? q.value(0).toLongLong() : -1;
    }();
    const EtiketTekrarSonucu t = istasyon.etiketiTekrarYazdir(s.kayitId);
    ASSERT_TRUE(t.yazdirildi) << t.metin.toStdString();
    EXPECT_EQ(t.barkod, s.barkod);
    EXPECT_EQ(EtiketOku(yazici), ilk);
    QSqlQuery q = vt.calistir("select count(*) from Stok");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), satirSayisi);
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(b.programKlasoru, QDate::currentDate()))
                    .contains(s.barkod.toUtf8()));

    // A row gone meanwhile prints nothing.
    vt.calistir("delete from Stok");
    const EtiketTekrarSonucu yok = istasyon.etiketiTekrarYazdir(s.kayitId);
    EXPECT_FALSE(yok.yazdirildi);
    EXPECT_EQ(yok.metin, "Top artık stokta yok.");
    istasyon.cihazlariKapat();
}

// A customer name too long for the label: the printer still gets the label,
// and a yellow notice names the field that runs off it and the roll.
TEST_F(MakinaIstasyonuTest, ALabelThatWouldBeCutIsPrintedAndTold) {
    PtyCifti yazici;
    ASSERT_TRUE(yazici.gecerli());
    b.ayarlar.Com[0] = yazici.yol();
    DosyaYazTest(b.ayarlar.SeciliEtiket,
                 "^XA^CI28\r\n^PW800^LL400\r\n^FO20,15^A0N,40,40^FD{V00}^FS\r\n"
                 "^FO20,200^BY2^BCN,80,Y^FD{V13}^FS\r\n^XZ\r\n");
    MakinaIstasyonu istasyon(b);
    istasyon.cihazlariAc();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    YazdirGirdisi g;
    g.musteri = QStringLiteral("Şule Tekstil Boya Apre ve Terbiye Sanayi Ticaret Anonim Şti.");
    g.metreGostergesi = QStringLiteral("25.55");
    const YazdirSonucu s = istasyon.yazdir(g);
    ASSERT_EQ(s.durum, YazdirSonucu::Durum::Kaydedildi) << s.metin.toStdString();
    EXPECT_TRUE(EtiketOku(yazici).contains("ŞULE TEKSTİL"));
    const QStringList metinler = bildirimMetinleri(bildirim);
    const auto tasma = std::find_if(metinler.begin(), metinler.end(), [](const QString& m) {
        return m.contains(QStringLiteral("etiketin kenarından taşıyor"));
    });
    ASSERT_NE(tasma, metinler.end()) << metinler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tasma->contains(QStringLiteral("\"ŞULE TEKSTİL BOYA")));
    EXPECT_TRUE(tasma->contains(s.topNo));
    EXPECT_TRUE(tasma->contains(s.barkod));
    EXPECT_EQ(bildirim.at(int(tasma - metinler.begin())).at(2).value<QColor>(), QColor(Qt::yellow));
    istasyon.cihazlariKapat();
}

// The printer's adapter is pulled while the station is open: the roll is
// stored, the label is not counted as printed, and the roll keeps its
// no-label mark across a restart of the station until a reprint succeeds.
TEST_F(MakinaIstasyonuTest, APulledPrintersRollStaysMarkedUntilAGoodReprint) {
    PtyCifti yazici;
    ASSERT_TRUE(yazici.gecerli());
    b.ayarlar.Com[0] = yazici.yol();
    YazdirGirdisi g;
    g.alanlar = {"4711", "", "", "", "", ""};
    g.metreGostergesi = QStringLiteral("25.55");
    YazdirSonucu s;
    {
        MakinaIstasyonu istasyon(b);
        istasyon.cihazlariAc();
        yazici.anaUcuKapat();
        s = istasyon.yazdir(g);
        ASSERT_EQ(s.durum, YazdirSonucu::Durum::Kaydedildi) << s.metin.toStdString();
        EXPECT_FALSE(s.yaziciTamam);
        EXPECT_EQ(s.baslik, "ETİKET BASILAMADI");
        EXPECT_TRUE(s.etiketHatasi.contains(yazici.yol())) << s.etiketHatasi.toStdString();
        EXPECT_EQ(istasyon.etiketsizler().neden(s.kayitId, s.barkod), s.etiketHatasi);
        istasyon.cihazlariKapat();
    }

    PtyCifti yeniYazici;
    ASSERT_TRUE(yeniYazici.gecerli());
    b.ayarlar.Com[0] = yeniYazici.yol();
    {
        MakinaIstasyonu istasyon(b);
        EXPECT_EQ(istasyon.etiketsizler().neden(s.kayitId, s.barkod), s.etiketHatasi)
            << "the mark outlives the station";
        EXPECT_TRUE(istasyon.etiketsizler().neden(s.kayitId, "baska").isEmpty());
        istasyon.cihazlariAc();
        const EtiketTekrarSonucu t = istasyon.etiketiTekrarYazdir(s.kayitId);
        ASSERT_TRUE(t.yazdirildi) << t.metin.toStdString();
        EXPECT_TRUE(EtiketOku(yeniYazici).contains(s.barkod.toUtf8()));
        EXPECT_TRUE(istasyon.etiketsizler().neden(s.kayitId, s.barkod).isEmpty());
        istasyon.cihazlariKapat();
    }
    EXPECT_EQ(MakinaIstasyonu(b).etiketsizler().sayi(), 0);
}

} // namespace
