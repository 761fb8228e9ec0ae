#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/db/islem.h"
#include "core/db/kayitisareti.h"
#include "core/devices/etiketciktisi.h"
#include "core/station/bekleyentopkuyrugu.h"
#include "core/station/etiketsiztoplar.h"
#include "core/station/istasyonayarlari.h"
#include "core/station/istasyondeposu.h"
#include "core/station/topnumaralayici.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "istasyonortami.h"
#include "pythonokuyucu.h"
#include "testortam.h"

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using Durum = YazdirSonucu::Durum;

class IstasyonTest : public ::testing::Test {
protected:
    virtual Veritabani::Lehce lehce() const { return Veritabani::Lehce::SQLite; }
    void SetUp() override {
        TestVeritabaniAc(vt, lehce(), klasor);
        if (IsSkipped() || HasFatalFailure())
            return;
        IstasyonBaglamiKur(b, vt, klasor.yol());
        girdi.musteri = QStringLiteral("Ali Tekstil  ");
        girdi.desenKod = QStringLiteral(" D-12 ");
        girdi.alanlar = {" 4711 ", "Mavi", "Koyu", "", "", ""};
        girdi.metreGostergesi = QStringLiteral("12.34");
        girdi.kg = QStringLiteral(" 8.50");
    }
    YazdirIslemi& islem(QStringList sablon = TestSablonu) {
        islem_ = std::make_unique<YazdirIslemi>(
            b, yazici, std::move(sablon),
            YazdirIslemi::Saat{[this] { return ms; }, [this] { return simdi; }});
        return *islem_;
    }
    void bagliKip(const QString& ad = QStringLiteral("Parti No")) {
        b.ayarlar.BarkodTekil = false;
        b.ayarlar.BarIndexStr = ad;
    }
    qint64 sayi(const QString& sql) {
        QSqlQuery q = vt.calistir(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    qint64 ekle(const QString& topNo, const QString& data1, int makNo = 1,
                const QString& data2 = {}) {
        StokKaydi k;
        k.metre = "10.00";
        k.topNo = topNo;
        k.alanlar[0] = data1;
        k.alanlar[1] = data2;
        k.makinaNo = makNo;
        k.kg = "00.00";
        return depo.ekle(k);
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    UygulamaBaglami b;
    IstasyonDeposu depo{vt};
    YakalayanYazici yazici;
    YazdirGirdisi girdi;
    qint64 ms = 100000;
    QDateTime simdi{QDate(2024, 3, 28), QTime(17, 6, 32)};
    std::unique_ptr<YazdirIslemi> islem_;
};

TEST_F(IstasyonTest, RollNumbersInBothBarcodeModes) {
    const std::array<QString, 6> a4711{"4711", "", "", "", "", ""};
    const std::array<QString, 6> a12{"12", "9", "", "", "", ""};
    const BarkodAyari tekil{true, 1, 1}, bagli1{false, 1, 1}, bagli2{false, 2, 1},
        bagsiz{false, std::nullopt, 1};
    EXPECT_EQ(depo.siradakiTopNo(tekil, a4711), "1");
    EXPECT_EQ(depo.siradakiTopNo(bagli1, a4711), "1");
    for (int i = 1; i <= 34; ++i)
        ekle(QString::number(i), "4711");
    ekle("3", "12", 1, "9");

    struct Durum {
        BarkodAyari ayar;
        std::array<QString, 6> alanlar;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {tekil, a4711, "35"},
        {bagli1, a4711, "35"},
        {bagli1, a12, "4"},
        {bagli2, a12, "4"},
        {bagli2, a4711, "1"},
        {bagsiz, a12, "35"},
        // a padded box text continues the sequence of its stored, trimmed value
        {bagli1, {" 4711 ", "", "", "", "", ""}, "35"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(depo.siradakiTopNo(d.ayar, d.alanlar), d.beklenen) << d.alanlar[0].toStdString();

    // The locking hint must stand between the table and its condition.
    const auto s = TopNumaralayici::sorgu(bagli2, a12, true);
    EXPECT_TRUE(s.deyim.sqlServer.endsWith("FROM Stok WITH (UPDLOCK, HOLDLOCK) where Data2=?"))
        << s.deyim.sqlServer.toStdString();
    EXPECT_EQ(s.degerler, QVariantList{"9"});
}

TEST_F(IstasyonTest, PrintStoresTheRollAndPrintsItsLabel) {
    b.ayarlar.MakinaNo = 3;
    b.ayarlar.DataGuncel = true;
    const YazdirSonucu s = islem().yazdir(girdi);
    ASSERT_EQ(s.durum, Durum::Kaydedildi) << s.metin.toStdString();
    EXPECT_EQ(s.topNo, "1");
    EXPECT_EQ(s.barkod, "30328170632");
    EXPECT_EQ(s.topNoGostergesi, "2");
    EXPECT_EQ(b.siradakiTopNo, 0) << "the action reports the number, the caller keeps it";
    EXPECT_TRUE(s.listeYenilensin);
    ASSERT_EQ(yazici.etiketler.size(), 1);
    EXPECT_TRUE(yazici.etiketler[0].contains("^FD30328170632^FS"));
    EXPECT_TRUE(yazici.etiketler[0].contains("^FD12.30^FS"));

    QSqlQuery q = vt.calistir("select Metraj,TopNo,Musteri,Barkod,Islem,Data1,Data2,Data3,Data4,"
                              "MakNo,Kg,A1,Kim,Tarih,Saat,Id From Stok");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 12.3);
    EXPECT_EQ(q.value(1).toLongLong(), 1);
    EXPECT_EQ(q.value(2).toString(), "Ali Tekstil  "); // kept as shown in SQLite mode
    EXPECT_EQ(q.value(3).toString(), "30328170632");
    EXPECT_EQ(q.value(4).toString(), "D-12");
    EXPECT_EQ(q.value(5).toString(), "4711");
    EXPECT_EQ(q.value(6).toString(), "Mavi");
    EXPECT_EQ(q.value(7).toString(), "Koyu");
    EXPECT_EQ(q.value(8).toString(), "");
    EXPECT_EQ(q.value(9).toInt(), 3);
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 8.5);
    EXPECT_EQ(q.value(11).toInt(), 0);
    EXPECT_TRUE(q.value(12).toString().isEmpty());
    // The time the label printed, so that a reprint prints it again.
    EXPECT_EQ(q.value(13).toString(), "2024-03-28");
    EXPECT_EQ(q.value(14).toString(), "17:06:32");
    EXPECT_EQ(q.value(15).toLongLong(), s.kayitId);
    EXPECT_FALSE(q.next());
}

TEST_F(IstasyonTest, RefusalsPrintAndRecordNothing) {
    struct Ret {
        const char* ad;
        std::function<void(UygulamaBaglami&, YazdirGirdisi&)> kur;
        YazdirSonucu::Durum durum;
        QString baslik, metin;
        int odak;
    };
    auto bagli = [](const QString& ad) {
        return [ad](UygulamaBaglami& b, YazdirGirdisi&) {
            b.ayarlar.BarkodTekil = false;
            b.ayarlar.BarIndexStr = ad;
        };
    };
    const Ret durumlar[] = {
        {"bound field 1 blank",
         [&](auto& b, auto& g) { bagli("Parti No")(b, g), g.alanlar[0] = "  "; },
         Durum::BagliAlanBos, "HATA", " BOŞ OLMAMALI", 1},
        {"bound field 2 blank", [&](auto& b, auto& g) { bagli("Desen")(b, g), g.alanlar[1] = ""; },
         Durum::BagliAlanBos, "HATA", "DESEN BOŞ OLMAMALI", 2},
        {"bound field not digits", [&](auto& b, auto& g) { bagli("Desen")(b, g); },
         Durum::BagliAlanSayiDegil, "HATA", "SAYI OLMALI", 2},
        {"bound field with inner space",
         [&](auto& b, auto& g) { bagli("Parti No")(b, g), g.alanlar[0] = "47 11"; },
         Durum::BagliAlanSayiDegil, "HATA", "SAYI OLMALI", 1},
        {"counter port closed", [](auto& b, auto&) { b.ayarlar.SayacVar = true; },
         Durum::SayacOnayiGerekli, "Baglanti Hatasi", "Metre sayacina bagli degil!", 0},
        {"no template language", [](auto& b, auto&) { b.ayarlar.Dil = 4; }, Durum::EtiketYok, "",
         "Seçili Etiket Yok", 0},
        {"template file missing", [](auto& b, auto&) { b.ayarlar.SeciliEtiket += "x"; },
         Durum::EtiketYok, "", "Seçili Etiket Yok", 0},
        {"metre below one", [](auto&, auto& g) { g.metreGostergesi = "0.99"; }, Durum::MetrajHatali,
         "Metraj Hatali", "Hatali Metraj Girilmis", 0},
        {"initial metre", [](auto&, auto& g) { g.metreGostergesi = "00.00"; }, Durum::MetrajHatali,
         "Metraj Hatali", "Hatali Metraj Girilmis", 0},
    };
    for (const Ret& d : durumlar) {
        const Ayarlar onceki = b.ayarlar;
        YazdirGirdisi g = girdi;
        d.kur(b, g);
        const YazdirSonucu s = islem().yazdir(g);
        EXPECT_EQ(s.durum, d.durum) << d.ad;
        EXPECT_EQ(s.baslik, d.baslik) << d.ad;
        EXPECT_EQ(s.metin, d.metin) << d.ad;
        EXPECT_EQ(s.odakAlan, d.odak) << d.ad;
        b.ayarlar = onceki;
    }
    EXPECT_TRUE(yazici.etiketler.isEmpty());
    EXPECT_EQ(sayi("select count(*) from Stok"), 0);

    // The question answered Yes goes on with the displayed value; no counter: no question.
    b.ayarlar.SayacVar = true;
    EXPECT_EQ(islem().yazdir(girdi).soru, "DIKKAT...!\r\n Kayit islemleri yapilsin mi?");
    EXPECT_EQ(islem().yazdir(girdi, true).durum, Durum::Kaydedildi);
    girdi.sayacPortuAcik = true;
    ms += 5000;
    simdi = simdi.addSecs(5); // a new second: a unique barcode of its own
    EXPECT_EQ(islem().yazdir(girdi).durum, Durum::Kaydedildi);
    EXPECT_EQ(sayi("select count(*) from Stok"), 2);
}

TEST_F(IstasyonTest, BusyWhileASaveOrAnotherWriterRunsAndFreeAfterwards) {
    Veritabani baska;
    ASSERT_TRUE(baska.sqliteAc(klasor.dosya("KuponTakip.db")));
    std::unique_ptr<Islem> yazan;
    const struct {
        const char* ad;
        std::function<void()> basla, bitir;
    } durumlar[] = {
        {"save marker", [&] { DosyaYazTest(klasor.dosya("Voskar.cfg"), ""); },
         [&] { ASSERT_TRUE(QFile::remove(klasor.dosya("Voskar.cfg"))); }},
        {"another station writing (its journal)",
         [&] {
             yazan = std::make_unique<Islem>(baska);
             baska.calistir("INSERT INTO Stok (Barkod) VALUES ('0001')");
             ASSERT_TRUE(QFile::exists(klasor.dosya("KuponTakip.db-journal")));
         },
         [&] { yazan.reset(); }},
    };
    for (const auto& d : durumlar) {
        d.basla();
        YazdirIslemi& y = islem();
        const YazdirSonucu s = y.yazdir(girdi);
        EXPECT_EQ(s.durum, Durum::Mesgul) << d.ad;
        EXPECT_EQ(s.metin, "SEVK KAYIT IŞLEMEMI YAPILIYOR LUTFEN BEKLEYIN");
        EXPECT_FALSE(y.beklemeBittiMi()) << d.ad;
        EXPECT_TRUE(yazici.etiketler.isEmpty());
        d.bitir();
        EXPECT_TRUE(y.beklemeBittiMi()) << d.ad;
    }
    EXPECT_EQ(sayi("select count(*) from Stok"), 0);
    EXPECT_EQ(islem().yazdir(girdi).durum, Durum::Kaydedildi);
}

// A journal that no writer holds any more (its writer died before the sync)
// does not keep a running station waiting: the station removes it, logs it
// and records.
TEST_F(IstasyonTest, AJournalNoWriterHoldsIsRemovedAndLogged) {
    DosyaYazTest(klasor.dosya("KuponTakip.db-journal"), QByteArray(512, '\0'));
    YazdirIslemi& y = islem();
    EXPECT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    EXPECT_FALSE(QFile::exists(klasor.dosya("KuponTakip.db-journal")));
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains("Kalmış günlük dosyası silindi"));
}

// Another connection keeps the write lock past the busy wait: the roll waits,
// nothing is stored or printed, and it is recorded once the lock is free.
TEST_F(IstasyonTest, AWriteLockHeldPastTheBusyWaitIsAWaitNotAFailure) {
    Veritabani baska;
    ASSERT_TRUE(baska.sqliteAc(klasor.dosya("KuponTakip.db")));
    baska.calistir(QStringLiteral("BEGIN IMMEDIATE"));
    YazdirIslemi& y = islem();
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::Mesgul);
    EXPECT_EQ(s.baslik, "Başka bir istasyon veritabanına yazıyor, bekleniyor");
    EXPECT_TRUE(yazici.etiketler.isEmpty());
    baska.calistir(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(sayi("select count(*) from Stok"), 0);
    EXPECT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    EXPECT_EQ(yazici.etiketler.size(), 1);
}

// Rolls asked for during another station's save run in their turn once it
// ends, whatever the first of them comes to: a roll that is refused, fails or
// is answered No holds none of the rolls behind it.
TEST_F(IstasyonTest, WaitingRollsRunInTurnWhateverTheFirstComesTo) {
    const struct {
        const char* ad;
        QString metre;                                    // the first roll's
        std::function<void(Veritabani&, Ayarlar&)> sonra; // while it waits
        Durum durum;
    } durumlar[] = {
        {"metre refused", "0.99", [](auto&, auto&) {}, Durum::MetrajHatali},
        {"insert fails", "11.15",
         [](Veritabani& vt, auto&) {
             vt.calistir(
                 "CREATE TRIGGER bozuk BEFORE INSERT ON Stok WHEN CAST(NEW.Metraj AS REAL)=11.1 "
                 "BEGIN SELECT RAISE(ABORT, 'bozuk top'); END");
         },
         Durum::KayitHatasi},
        {"barcode taken", "12.34", // machine 1 at 28.03 17:06:32, the clock's second
         [](Veritabani& vt, auto&) {
             vt.calistir("insert into Stok(Barkod,TopNo,Metraj) values('10328170632',7,'5.00')");
         },
         Durum::BarkodVar},
        {"counter question answered No", "12.34", [](auto&, Ayarlar& a) { a.SayacVar = true; },
         Durum::SayacOnayiGerekli},
    };
    const KayitIsareti isaret(klasor.yol());
    const QDateTime baslangic = simdi;
    for (const auto& d : durumlar) {
        simdi = baslangic;
        YazdirIslemi& y = islem();
        BekleyenTopKuyrugu kuyruk(y);
        std::vector<Durum> sonuclar;
        QObject::connect(&kuyruk, &BekleyenTopKuyrugu::sonuc, [&](const YazdirSonucu& s) {
            sonuclar.push_back(s.durum);
            if (s.durum == Durum::SayacOnayiGerekli)
                kuyruk.yanitla(false);
        });
        ASSERT_TRUE(isaret.yaz()) << d.ad; // a save of this process: running
        YazdirGirdisi ilk = girdi;
        ilk.metreGostergesi = d.metre;
        YazdirGirdisi ikinci = girdi, ucuncu = girdi;
        ikinci.metreGostergesi = "20.00";
        ucuncu.metreGostergesi = "30.00";
        ikinci.sayacPortuAcik = ucuncu.sayacPortuAcik = true;
        kuyruk.iste(ilk, BekleyenTopKuyrugu::Kaynak::Dugme);
        kuyruk.iste(ikinci, BekleyenTopKuyrugu::Kaynak::Sayac);
        kuyruk.iste(ucuncu, BekleyenTopKuyrugu::Kaynak::Sayac);
        kuyruk.iste(girdi, BekleyenTopKuyrugu::Kaynak::Dugme); // the waiting roll once more
        EXPECT_TRUE(kuyruk.bekliyor()) << d.ad;
        EXPECT_EQ(kuyruk.sayi(), 3) << d.ad;
        d.sonra(vt, b.ayarlar);
        kuyruk.ilerle();
        EXPECT_EQ(kuyruk.sayi(), 3) << d.ad << ": the save still runs";

        ASSERT_TRUE(isaret.sil());
        // The queue's own wait test finds the database free, runs the first
        // roll, and goes on by itself to the second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sonuclar.size() == 2; }, 5000)) << d.ad;
        EXPECT_FALSE(kuyruk.bekliyor()) << d.ad;
        simdi = simdi.addSecs(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sonuclar.size() == 3; }, 5000)) << d.ad;
        QTest::qWait(kYoklukSuresiMs);
        EXPECT_EQ(kuyruk.sayi(), 1) << d.ad << ": the third waits for the cool-down";
        ms += YazdirIslemi::SogumaMs;
        simdi = simdi.addSecs(1);
        kuyruk.ilerle(); // as its timer does when the cool-down is over
        EXPECT_EQ(kuyruk.sayi(), 0) << d.ad;

        EXPECT_EQ(sonuclar, (std::vector<Durum>{Durum::Mesgul, d.durum, Durum::Kaydedildi,
                                                Durum::Kaydedildi}))
            << d.ad;
        EXPECT_EQ(sayi("select count(*) from Stok where Metraj in (20, 30)"), 2) << d.ad;
        EXPECT_EQ(yazici.etiketler.size(), 2) << d.ad;

        vt.calistir("DROP TRIGGER IF EXISTS bozuk");
        vt.calistir("delete from Stok");
        yazici.etiketler.clear();
        b.ayarlar.SayacVar = false;
        ms += 10000;
    }
}

TEST_F(IstasyonTest, RepeatWithinCoolDownPrintsNothingAndSaysSo) {
    bagliKip();
    YazdirIslemi& y = islem();
    ASSERT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    EXPECT_TRUE(y.sogumada());
    for (const int adim : {1000, 799}) { // up to 1799 ms after the record
        ms += adim;
        const YazdirSonucu s = y.yazdir(girdi);
        EXPECT_EQ(s.durum, Durum::Sogumada);
        EXPECT_EQ(s.baslik, "BEKLEYIN");
        EXPECT_TRUE(s.metin.contains("Top No 1 az önce kaydedildi")) << s.metin.toStdString();
        EXPECT_FALSE(s.yazdirildi);
    }
    EXPECT_EQ(yazici.etiketler.size(), 1) << "no label for a roll that is not stored";
    EXPECT_EQ(sayi("select count(*) from Stok"), 1);
    ms += 1;
    EXPECT_FALSE(y.sogumada());
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_EQ(s.barkod, "471100000002");
    EXPECT_EQ(sayi("select count(*) from Stok"), 2);
    // Every label printed is a stored roll's.
    ASSERT_EQ(yazici.etiketler.size(), 2);
    EXPECT_TRUE(yazici.etiketler.last().contains("^FD471100000002^FS"));
}

TEST_F(IstasyonTest, BoundModeMovesPastABarcodeAnotherRollHas) {
    bagliKip();
    struct Cakisma {
        QString lot;      // the lot being recorded
        QString digerLot; // the lot whose roll has the barcode
        int no;           // the number both would get
        bool sevkte;      // the other roll has been shipped
    };
    const Cakisma durumlar[] = {
        {"10", "1", 36, false},    {"1", "10", 36, false},          {"120", "12", 120, false},
        {"12", "120", 120, false}, {"47110", "4711", 47110, false}, {"4711", "47110", 47110, false},
        {"4711", "4711", 1, true},
    };
    for (const Cakisma& c : durumlar) {
        vt.calistir("delete from Stok");
        vt.calistir("delete from DetaySevk");
        const QString barkod = BagliBarkod(c.lot, QString::number(c.no));
        ASSERT_EQ(barkod, BagliBarkod(c.digerLot, QString::number(c.no)));
        if (c.no > 1)
            ekle(QString::number(c.no - 1), c.lot);
        if (c.sevkte)
            vt.calistir("insert into DetaySevk(No,SevkNo,Barkod,Data1) values(1,12,?,?)",
                        {barkod, c.digerLot});
        else
            vt.calistir("insert into Stok(TopNo,Barkod,Data1,MakNo) values(?,?,?,1)",
                        {c.no, barkod, c.digerLot});
        girdi.alanlar[0] = c.lot;
        // The display shows the number the roll will get, and the move is told.
        EXPECT_EQ(islem().siradakiTopNo(girdi.alanlar), QString::number(c.no + 1));
        KuyruktakileriTeslimEt();
        QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
        const YazdirSonucu s = islem().yazdir(girdi);
        ASSERT_EQ(s.durum, Durum::Kaydedildi)
            << c.lot.toStdString() << " " << s.metin.toStdString();
        EXPECT_EQ(s.topNo, QString::number(c.no + 1)) << c.lot.toStdString();
        KuyruktakileriTeslimEt();
        ASSERT_EQ(bildirim.count(), 1);
        EXPECT_EQ(bildirim.at(0).at(0).toString(), "TOP NO DEĞİŞTİ");
        EXPECT_EQ(bildirim.at(0).at(1).toString(),
                  QStringLiteral("Top No %1 yerine %2 verildi: barkod %3 başka bir topta var.")
                      .arg(c.no)
                      .arg(c.no + 1)
                      .arg(barkod));
        EXPECT_EQ(s.barkod, BagliBarkod(c.lot, QString::number(c.no + 1)));
        EXPECT_EQ(sayi("select count(*) from Stok where Barkod='" + barkod + "'"),
                  c.sevkte ? 0 : 1);
        EXPECT_EQ(sayi("select count(Barkod) - count(distinct Barkod) from Stok"), 0);
        EXPECT_EQ(s.topNoGostergesi, QString::number(c.no + 2));
    }
}

// The display follows the typed lot: each lot's own next number, moved past a
// number whose barcode another lot's roll has, also right after a record.
TEST_F(IstasyonTest, TheNextNumberIsTheTypedLotsOwn) {
    bagliKip();
    for (int no = 1; no <= 36; ++no)
        ekle(QString::number(no), "4711");
    ekle("35", "10");
    vt.calistir("insert into Stok(TopNo,Barkod,Data1,MakNo) values(36,?,'1',1)",
                {BagliBarkod("10", "36")});
    vt.calistir("insert into Stok(TopNo,Barkod,Data1,MakNo) values(38,?,'1',1)",
                {BagliBarkod("10", "38")});
    const struct {
        QString lot;
        QString no;
    } durumlar[] = {{"4711", "37"}, {"7", "1"}, {"10", "37"}};
    for (const auto& d : durumlar) {
        girdi.alanlar[0] = d.lot;
        EXPECT_EQ(islem().siradakiTopNo(girdi.alanlar), d.no) << d.lot.toStdString();
    }
    const YazdirSonucu s = islem().yazdir(girdi);
    ASSERT_EQ(s.durum, Durum::Kaydedildi) << s.metin.toStdString();
    EXPECT_EQ(s.topNo, "37");
    EXPECT_EQ(s.topNoGostergesi, "39") << "38's barcode is lot 1's";
    KuyruktakileriTeslimEt(); // the move's notice
}

TEST_F(IstasyonTest, ATakenOrUnreadableBarcodeIsRefusedWithoutLabel) {
    const QString ayniSaniye = TekilBarkod(1, simdi);
    struct Red {
        const char* ad;
        std::function<void()> hazirla;
        Durum durum;
        QStringList metinde;
    };
    const std::vector<Red> durumlar{
        {"another station, same machine, same second",
         [&] {
             vt.calistir("insert into Stok(TopNo,Barkod,Data1,MakNo,Tarih) "
                         "values(5,?,'P-9',1,'2024-03-28')",
                         {ayniSaniye});
         },
         Durum::BarkodVar,
         {"AYNI BARKOD", ayniSaniye, "Parti No : P-9", "Top No : 5", "28.03.2024",
          "Top kaydedilmedi, etiket basılmadı."}},
        {"a shipped roll a year ago",
         [&] {
             vt.calistir("insert into DetaySevk(No,SevkNo,Barkod,Data1,Tarih) "
                         "values(3,12,?,'P-2','2023-03-28')",
                         {ayniSaniye});
         },
         Durum::BarkodVar,
         {ayniSaniye, "Parti No : P-2", "Sevk No : 12", "28.03.2023"}},
        {"machine number of two digits",
         [&] { b.ayarlar.MakinaNo = 12; },
         Durum::BarkodUzunlugu,
         {"BARKOD HATASI", "120328170632 12 karakter", "11 karakterlik",
          "Makina No 0 ile 9 arası olmalı"}},
        {"bound value too long for the roll number",
         [&] {
             bagliKip();
             girdi.alanlar[0] = "4711";
             ekle("123456788", "4711");
         },
         Durum::BarkodUzunlugu,
         {"4711123456789 13 karakter", "12 karakterlik"}},
        {"bound value of twelve digits",
         [&] {
             bagliKip();
             girdi.alanlar[0] = "123456789012";
         },
         Durum::BarkodUzunlugu,
         {"1234567890121 13 karakter"}},
    };
    for (const Red& r : durumlar) {
        vt.calistir("delete from Stok");
        vt.calistir("delete from DetaySevk");
        b.ayarlar.BarkodTekil = true;
        b.ayarlar.MakinaNo = 1;
        girdi.alanlar[0] = " 4711 ";
        r.hazirla();
        const qint64 once = sayi("select count(*) from Stok");
        const YazdirSonucu s = islem().yazdir(girdi);
        EXPECT_EQ(s.durum, r.durum) << r.ad;
        for (const QString& m : r.metinde)
            EXPECT_TRUE((s.baslik + " " + s.metin).contains(m))
                << r.ad << ": " << s.metin.toStdString() << " lacks " << m.toStdString();
        EXPECT_EQ(sayi("select count(*) from Stok"), once) << r.ad;
        EXPECT_TRUE(yazici.etiketler.isEmpty()) << r.ad;
        EXPECT_FALSE(islem_->sogumada()) << r.ad;
    }
}

TEST_F(IstasyonTest, AFailedLabelSendIsToldAndTheRollStaysStored) {
    EtiketsizToplar etiketsizler(klasor.dosya(EtiketsizToplar::dosyaAdi()));
    islem().setEtiketsizler(&etiketsizler);
    yazici.hata = "yazıcı portu kapalı (/dev/ttyS0)";
    const YazdirSonucu s = islem_->yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_FALSE(s.yaziciTamam);
    EXPECT_EQ(s.baslik, "ETİKET BASILAMADI");
    EXPECT_EQ(s.etiketHatasi, "Top No 1 (barkod " + s.barkod +
                                  ") kaydedildi ama etiketi basılamadı: yazıcı portu kapalı "
                                  "(/dev/ttyS0)");
    EXPECT_EQ(sayi("select count(*) from Stok"), 1);
    EXPECT_GT(s.kayitId, 0);
    EXPECT_EQ(etiketsizler.neden(s.kayitId, s.barkod), s.etiketHatasi);
    yazici.hata.clear();
    ms += YazdirIslemi::SogumaMs;
    const YazdirSonucu iyi = islem_->yazdir(girdi);
    EXPECT_TRUE(iyi.etiketHatasi.isEmpty());
    EXPECT_EQ(EtiketsizToplar(klasor.dosya(EtiketsizToplar::dosyaAdi())).barkodlar(),
              QStringList{s.barkod})
        << "a label the printer took leaves no mark";
}

// A station killed after its roll's commit and before the printer took the
// label leaves the roll marked as without label, as a failed send does: the
// operator sees it in today's list and prints it again.
TEST_F(IstasyonTest, AStationKilledBeforeItsLabelLeavesTheRollMarked) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    // The printer is a pipe nobody reads: the station stops in handing the label over.
    const QString yazici = klasor.dosya("etiketler");
    ASSERT_EQ(mkfifo(QFile::encodeName(yazici).constData(), 0600), 0);
    QProcess istasyon;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("KT_ETIKETLER", yazici);
    istasyon.setProcessEnvironment(ortam);
    istasyon.start(DerlenmisProgramKlasoru() + "/istasyon_kayitci", {klasor.yol(), "1", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayi("select count(*) from Stok") == 1; }, 20000))
        << istasyon.readAllStandardError().toStdString();
    istasyon.kill();
    ASSERT_TRUE(istasyon.waitForFinished());
    QSqlQuery q = vt.calistir("select Id,Barkod from Stok");
    ASSERT_TRUE(q.next());
    const EtiketsizToplar etiketsizler(klasor.dosya(EtiketsizToplar::dosyaAdi()));
    EXPECT_EQ(etiketsizler.neden(q.value(0).toLongLong(), q.value(1).toString()),
              YazdirIslemi::GonderilmediMetni);
}

TEST_F(IstasyonTest, TemplateWithoutHeadingLocksTheAction) {
    YazdirIslemi& y = islem({"^XA", "^FD{V13}^FS", "^XZ"});
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::EtiketFormatiYanlis);
    EXPECT_EQ(s.metin, "ETIKET FORMATI YANLIŞ");
    EXPECT_TRUE(y.kilitli());
    EXPECT_TRUE(yazici.etiketler.isEmpty());
    EXPECT_EQ(sayi("select count(*) from Stok"), 0);
}

TEST_F(IstasyonTest, FailedInsertPrintsNothingAndKeepsNothing) {
    b.ayarlar.KutularaKayit = true;
    vt.calistir("CREATE TRIGGER dolu BEFORE INSERT ON Stok BEGIN SELECT RAISE(ABORT,'disk dolu'); "
                "END");
    YazdirIslemi& y = islem();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::KayitHatasi);
    EXPECT_TRUE(s.metin.contains("disk dolu")) << s.metin.toStdString();
    // Through the failure path: the log keeps the database's words, the
    // operator reads a short reason.
    EXPECT_TRUE(
        DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())).contains("disk dolu"));
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "KAYIT YAPILAMADI");
    EXPECT_TRUE(yazici.etiketler.isEmpty());
    EXPECT_FALSE(y.sogumada());
    EXPECT_EQ(sayi("select count(*) from ListData"), 0);
    // The transaction is over: the next action can write.
    vt.calistir("DROP TRIGGER dolu");
    EXPECT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
}

// The station's statements in every dialect.
class IstasyonLehce : public IstasyonTest, public ::testing::WithParamInterface<Veritabani::Lehce> {
protected:
    Veritabani::Lehce lehce() const override { return GetParam(); }
};

// The production log gets each roll as its Stok row has it; a roll whose
// weight box is empty is logged too.
TEST_P(IstasyonLehce, TheLogGetsEachRollAsStored) {
    b.ayarlar.MakinaNo = 3;
    YazdirIslemi& y = islem();
    ASSERT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    ms += YazdirIslemi::SogumaMs;
    simdi = simdi.addSecs(1);
    YazdirGirdisi elle = girdi;
    elle.metreGostergesi = "7.05";
    elle.elleMetre = true;
    ASSERT_EQ(y.yazdir(elle).durum, Durum::Kaydedildi);
    ms += YazdirIslemi::SogumaMs;
    simdi = simdi.addSecs(1);
    YazdirGirdisi kgsiz = girdi;
    kgsiz.kg = QStringLiteral("  ");
    const YazdirSonucu s = y.yazdir(kgsiz);
    ASSERT_EQ(s.durum, Durum::Kaydedildi) << s.metin.toStdString();

    QSqlQuery q = vt.calistir("select Barkod,TopNo,MakNo,Metraj,Kg,Musteri,Islem,Data1,Data2,"
                              "Data3,Tarih,Saat,Kim,Elle,Silindi From Uretim ORDER BY Id");
    const QStringList beklenen[] = {
        {"30328170632", "1", "3", "12.3", "8.5", "Ali Tekstil", "D-12", "4711", "Mavi", "Koyu",
         "2024-03-28", "17:06:32", "Ayşe", "0", "0"},
        {"30328170633", "2", "3", "7", "8.5", "Ali Tekstil", "D-12", "4711", "Mavi", "Koyu",
         "2024-03-28", "17:06:33", "Ayşe", "1", "0"},
        {"30328170634", "3", "3", "12.3", "0", "Ali Tekstil", "D-12", "4711", "Mavi", "Koyu",
         "2024-03-28", "17:06:34", "Ayşe", "0", "0"},
    };
    for (const QStringList& b : beklenen) {
        ASSERT_TRUE(q.next());
        QStringList satir;
        // The weight as the program reads it: an empty box is 0 in every dialect.
        for (int i = 0; i < b.size(); ++i)
            satir << (i == 4 ? QString::number(q.value(i).toDouble()) : q.value(i).toString());
        EXPECT_EQ(satir.join(u'|').toStdString(), b.join(u'|').toStdString());
    }
    EXPECT_FALSE(q.next());
}

INSTANTIATE_TEST_SUITE_P(, IstasyonLehce, TumLehceler(), LehceAdi());

// A log that cannot be written stores no roll and prints no label.
TEST_F(IstasyonTest, ALogThatCannotBeWrittenStoresNoRoll) {
    YazdirIslemi& y = islem();
    ASSERT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    ms += YazdirIslemi::SogumaMs;
    simdi = simdi.addSecs(1);
    ASSERT_EQ(y.yazdir(girdi).durum, Durum::Kaydedildi);
    vt.calistir("CREATE TRIGGER gunluk BEFORE INSERT ON Uretim BEGIN SELECT RAISE(ABORT,'gunluk "
                "dolu'); END");
    ms += YazdirIslemi::SogumaMs;
    simdi = simdi.addSecs(1);
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::KayitHatasi);
    EXPECT_TRUE(s.metin.contains("gunluk dolu")) << s.metin.toStdString();
    EXPECT_EQ(sayi("select count(*) from Stok"), 2);
    EXPECT_EQ(sayi("select count(*) from Uretim"), 2);
    EXPECT_EQ(yazici.etiketler.size(), 2);
    KuyruktakileriTeslimEt();
}

// "Sil" at the station marks the roll's log row, in the delete's transaction.
TEST_F(IstasyonTest, DeleteAtTheStationMarksItsLogRowOrNothing) {
    YazdirIslemi& y = islem();
    const qint64 ilk = y.yazdir(girdi).kayitId;
    ms += YazdirIslemi::SogumaMs;
    simdi = simdi.addSecs(1);
    const qint64 ikinci = y.yazdir(girdi).kayitId;
    ASSERT_GT(ikinci, ilk);

    EXPECT_TRUE(depo.topSil(ilk));
    QSqlQuery q = vt.calistir("select Silindi from Uretim order by Id");
    QStringList isaretler;
    while (q.next())
        isaretler << q.value(0).toString();
    EXPECT_EQ(isaretler, (QStringList{"1", "0"}));

    vt.calistir("CREATE TRIGGER kilitli BEFORE DELETE ON Stok BEGIN SELECT RAISE(ABORT,'kilitli'); "
                "END");
    EXPECT_THROW(depo.topSil(ikinci), VeritabaniHatasi);
    EXPECT_EQ(sayi("select Silindi from Uretim where Id=2"), 0);
    EXPECT_EQ(sayi("select count(*) from Stok"), 1);
}

TEST_F(IstasyonTest, LabelTooLargeForThePrinterStoresNothing) {
    b.ayarlar.KutularaKayit = true;
    EtiketCiktisi zpl;
    zpl.BaglantiYeri = EtiketCiktisi::btUSB;
    PortEtiketYazici gercek(zpl);
    YazdirIslemi y(
        b, gercek,
        {"^XA", "^FD{V00}^FS", "^FD" + QString(EtiketCiktisi::HamSinir, 'X') + "^FS", "^XZ"},
        YazdirIslemi::Saat{[this] { return ms; }, [this] { return simdi; }});
    const YazdirSonucu s = y.yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::EtiketBuyuk);
    EXPECT_EQ(s.metin, "BOYUT BUYUK. YAILAMAZ");
    EXPECT_FALSE(s.yazdirildi);
    EXPECT_EQ(sayi("select count(*) from Stok"), 0);
    EXPECT_EQ(sayi("select count(*) from ListData"), 0);
    EXPECT_FALSE(y.sogumada());
    EXPECT_FALSE(y.kilitli()) << "a smaller label may follow";
    EXPECT_EQ(s.topNoGostergesi, "1") << "the number stays free";
}

TEST_F(IstasyonTest, FailedNumberQueryIsLoggedAndTold) {
    vt.calistir("ALTER TABLE Stok RENAME TO StokEski");
    b.ayarlar.Dil = 7;        // the refusal still shows the number the roll would get
    KuyruktakileriTeslimEt(); // notices an earlier action left queued are not this one's
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    const YazdirSonucu s = islem().yazdir(girdi);
    EXPECT_EQ(s.durum, Durum::KayitHatasi);
    EXPECT_TRUE(s.topNoGostergesi.isEmpty());
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains("no such table"));
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(2).value<QColor>(), QColor(Qt::red));
}

TEST_F(IstasyonTest, RemembersLabelFieldValuesOnce) {
    b.ayarlar.KutularaKayit = true;
    ASSERT_TRUE(depo.listeyeEkle(1, "Koyu")); // remembered for field 1 already
    girdi.alanlar = {"4711", "Mavi", "Koyu", "Gizli", "", ""};
    girdi.alanGorunur = {true, true, true, false, true, true};
    girdi.alanListeleri[1] = QStringList{"Mavi"};
    const YazdirSonucu s = islem().yazdir(girdi);
    ASSERT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_EQ(s.eklenenListeDegerleri[0], QStringList{"4711"});
    EXPECT_TRUE(s.eklenenListeDegerleri[1].isEmpty()); // in the drop-down already
    EXPECT_TRUE(s.eklenenListeDegerleri[2].isEmpty()); // B1 known for another field
    EXPECT_TRUE(s.eklenenListeDegerleri[3].isEmpty()); // field hidden
    EXPECT_EQ(depo.listeDegerleri(1), (QStringList{"Koyu", "4711"}));
    EXPECT_TRUE(depo.listeDegerleri(4).isEmpty());
    EXPECT_EQ(sayi("select count(*) from ListData where Ad='Data2'"), 2);
}

TEST_F(IstasyonTest, TodaysListShowsThisMachineOnlyAndDeleteTakesTheChosenRow) {
    const QDate bugun = QDate::currentDate();
    ekle("9", "A", 2);
    const qint64 secilen = ekle("10", "A", 2);
    const qint64 digerMakina = ekle("10", "A", 1);
    const qint64 dun = ekle("10", "A", 2);
    vt.calistir("update Stok set Tarih=? where Id=?",
                {bugun.addDays(-1).toString(Qt::ISODate), dun});

    QList<GunlukTop> liste = depo.gunlukToplar(2, bugun);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].topNo, "10"); // numeric order, highest first
    EXPECT_EQ(liste[0].id, secilen);
    EXPECT_EQ(liste[1].topNo, "9");
    EXPECT_DOUBLE_EQ(liste[1].metraj, 10.0);
    EXPECT_EQ(depo.gunlukToplar(1, bugun).size(), 1);
    EXPECT_EQ(depo.gunlukToplar(2, bugun.addDays(-1)).size(), 1);

    EXPECT_TRUE(depo.topSil(secilen));
    EXPECT_FALSE(depo.topSil(secilen));
    EXPECT_EQ(sayi("select count(*) from Stok where TopNo=10 and Data1='A'"), 2);
    EXPECT_EQ(
        sayi(QString("select count(*) from Stok where Id in (%1,%2)").arg(digerMakina).arg(dun)),
        2);
}

TEST_F(IstasyonTest, ClosingWritesTheBoxesAndWeightSwitch) {
    const QString yol = klasor.dosya("KuponTakip.ini");
    DosyaYazTest(yol, "[Text]\r\n; kept\r\n1=Eski\r\n[Barcod]\r\nYAZKg=0\r\n");
    const std::array<QString, 8> kutular{"Ali Tekstil", "D-12", "4711", "Mavi",
                                         "Koyu",        "a",    "b",    "c"};
    AyarYazici yazici(b.ayarlar, yol);
    ASSERT_TRUE(IstasyonAyarlariniYaz(yazici, kutular, true));
    IniDosya dosya(yol);
    dosya.yukle();
    const Ayarlar okunan = Ayarlar::oku(dosya, klasor.yol());
    EXPECT_EQ(okunan.Text, kutular);
    EXPECT_TRUE(okunan.YAZKg);
    EXPECT_EQ(b.ayarlar.Text, kutular);
    EXPECT_TRUE(DosyaIcerigi(yol).contains("; kept"));
    Ayarlar baska;
    AyarYazici ikinci(baska, yol);
    ASSERT_TRUE(IstasyonAyarlariniYaz(ikinci, kutular, false));
    dosya.yukle();
    EXPECT_FALSE(Ayarlar::oku(dosya, klasor.yol()).YAZKg);
}

// Two station processes on one database, in both barcode modes: every roll is
// stored and, since the number is taken under the write lock, no two rolls of
// a sequence share a number or a barcode.
void IkiIstasyonKaydeder(const Veritabani& vt, const QString& klasor,
                         const QProcessEnvironment& ortam) {
    const auto sayi = [&vt](const char* sql) {
        QSqlQuery q = vt.calistir(QString::fromLatin1(sql));
        return q.next() ? q.value(0).toInt() : -1;
    };
    const QString program = DerlenmisProgramKlasoru() + "/istasyon_kayitci";
    constexpr int N = 150;
    for (const bool bagli : {false, true}) {
        vt.calistir("delete from Stok");
        QProcess p1, p2;
        QStringList args1{klasor, "1", QString::number(N)};
        QStringList args2{klasor, "2", QString::number(N)};
        if (bagli)
            args1 << "bagli", args2 << "bagli";
        for (auto [p, args] : {std::pair{&p1, &args1}, std::pair{&p2, &args2}}) {
            p->setProcessEnvironment(ortam);
            p->start(program, *args);
        }
        for (QProcess* p : {&p1, &p2}) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
        EXPECT_EQ(sayi("select count(*) from Stok"), 2 * N) << bagli;
        EXPECT_EQ(sayi("select count(distinct TopNo) from Stok"), 2 * N) << bagli;
        EXPECT_EQ(sayi("select max(TopNo) from Stok"), 2 * N) << bagli;
        EXPECT_EQ(sayi("select count(*) from Stok where MakNo=1"), N) << bagli;
        EXPECT_EQ(sayi("select count(distinct Barkod) from Stok"), 2 * N) << bagli;
    }
}

TEST_F(IstasyonTest, TwoStationProcessesLoseNoRoll) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    IkiIstasyonKaydeder(vt, klasor.yol(), QProcessEnvironment::systemEnvironment());
}

// Two stations left at the default machine number record in the same seconds:
// one barcode per second can be stored, the other station is refused and
// prints nothing, so every label is a stored roll's and no barcode repeats.
TEST_F(IstasyonTest, TwoProcessesWithOneMachineNumberNeverShareABarcode) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    const QString program = DerlenmisProgramKlasoru() + "/istasyon_kayitci";
    constexpr int N = 3;
    QProcess p1, p2;
    p1.start(program, {klasor.yol(), "1", QString::number(N), "saat"});
    p2.start(program, {klasor.yol(), "1", QString::number(N), "saat"});
    int red = 0;
    for (QProcess* p : {&p1, &p2}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        const QStringList sayilar =
            QString::fromLatin1(p->readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(sayilar.size(), 4);
        EXPECT_EQ(sayilar[0].toInt(), N);
        EXPECT_EQ(sayilar[3].toInt(), N) << "a label for every stored roll, and only those";
        red += sayilar[2].toInt();
    }
    EXPECT_EQ(sayi("select count(*) from Stok"), 2 * N);
    EXPECT_EQ(sayi("select count(distinct Barkod) from Stok"), 2 * N);
    EXPECT_GT(red, 0) << "rolls asked within a taken second are refused";
}

// Two stations' records really overlap: a third connection holds the write
// lock until both have started. Each waits for the lock in turn; a record that
// read its number before taking the write lock would fail with "database is
// locked".
TEST_F(IstasyonTest, OverlappingRecordsWaitForTheLockAndLoseNoRoll) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    const QString program = DerlenmisProgramKlasoru() + "/istasyon_kayitci";
    Veritabani tutan;
    ASSERT_TRUE(tutan.sqliteAc(klasor.dosya("KuponTakip.db")));
    tutan.calistir("BEGIN IMMEDIATE");
    QProcess p[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KT_HAZIR", klasor.dosya(QStringLiteral("hazir%1").arg(i)));
        p[i].setProcessEnvironment(ortam);
        p[i].start(program, {klasor.yol(), QString::number(i + 1), "3"});
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(klasor.dosya("hazir0")) && QFile::exists(klasor.dosya("hazir1"));
        },
        20000));
    // A record that does not wait for the lock ends by itself meanwhile.
    p[0].waitForFinished(1500);
    tutan.calistir("ROLLBACK");
    for (QProcess& surec : p) {
        ASSERT_TRUE(surec.state() == QProcess::NotRunning || surec.waitForFinished(30000));
        EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
    }
    EXPECT_EQ(sayi("select count(*) from Stok"), 6);
    EXPECT_EQ(sayi("select count(distinct TopNo) from Stok"), 6);
}

// A writer killed inside its write, before or after its journal was synced
// (a shipment PC that loses power mid-save), while a station process records
// on the same folder without the program's start-up: the station waits while
// the writer lives and records its roll within seconds of its death, and the
// dead write is not in the file.
TEST_F(IstasyonTest, AStationRecordsSoonAfterTheWriterItWaitedForDies) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    const QString python = PythonOkuyucu::yorumlayici(QStringLiteral("sqlite3"));
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 with its sqlite3 module";
    // Another program's writer, so that nothing of ours settles its journal.
    static constexpr const char* Yazan = R"py(
import sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
if sys.argv[3] == "tasan":
    c.execute("PRAGMA cache_size=10")  # the cache spills: journal synced, file written
c.execute("BEGIN IMMEDIATE")
for i in range(3000 if sys.argv[3] == "tasan" else 1):
    c.execute("insert into Stok(Barkod, Metraj) values(?, '1.00')", ("9%010d" % i,))
open(sys.argv[2], "w").close()
time.sleep(600)
)py";
    const struct {
        const char* kip;
        char ilkBayt; // of the journal: its magic number is written by the sync
        const char* log;
    } durumlar[] = {
        {"senkronsuz", '\0', "Kalmış günlük dosyası silindi"},
        {"tasan", '\xd9', "Kalmış günlük dosyası geri alındı"},
    };
    const QString gunluk = klasor.dosya("KuponTakip.db-journal");
    for (const auto& d : durumlar) {
        // The station is open before the writer starts, and asks once it writes.
        QProcess istasyon;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KT_HAZIR", klasor.dosya("acik"));
        ortam.insert("KT_BASLA", klasor.dosya("basla"));
        istasyon.setProcessEnvironment(ortam);
        istasyon.start(DerlenmisProgramKlasoru() + "/istasyon_kayitci", {klasor.yol(), "1", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor.dosya("acik")); }, 20000))
            << d.kip << istasyon.readAllStandardError().toStdString();
        QProcess yazan;
        yazan.start(python,
                    {"-c", Yazan, klasor.dosya("KuponTakip.db"), klasor.dosya("yaziyor"), d.kip});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(klasor.dosya("yaziyor")); }, 20000))
            << d.kip << yazan.readAllStandardError().toStdString();
        const QByteArray baslik = DosyaIcerigi(gunluk);
        ASSERT_FALSE(baslik.isEmpty()) << d.kip;
        EXPECT_EQ(baslik.at(0), d.ilkBayt) << d.kip;
        DosyaYazTest(klasor.dosya("basla"), "1");
        EXPECT_FALSE(istasyon.waitForFinished(kYoklukSuresiMs)) << d.kip << ": the writer lives";
        yazan.kill();
        ASSERT_TRUE(yazan.waitForFinished());
        const bool bitti = istasyon.waitForFinished(10000);
        if (!bitti) {
            istasyon.kill();
            istasyon.waitForFinished();
        }
        ASSERT_TRUE(bitti) << d.kip << ": still waiting on the dead writer's journal";
        EXPECT_EQ(istasyon.exitCode(), 0) << istasyon.readAllStandardError().toStdString();
        const QStringList cikti =
            QString::fromLatin1(istasyon.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(cikti.size(), 4) << d.kip;
        EXPECT_EQ(cikti[0], "1") << d.kip;
        EXPECT_GT(cikti[1].toInt(), 0) << d.kip << ": it was told to wait";
        EXPECT_FALSE(QFile::exists(gunluk)) << d.kip;
        EXPECT_EQ(sayi("select count(*) from Stok"), 1) << d.kip << ": nothing of the dead write";
        EXPECT_TRUE(
            DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())).contains(d.log))
            << d.kip;
        vt.calistir("delete from Stok");
        for (const char* dosya : {"acik", "basla", "yaziyor"})
            QFile::remove(klasor.dosya(dosya));
    }
}

} // namespace

namespace {

// The same on PostgreSQL, where the recording's write-lock transaction takes
// the program's advisory lock on the server.
TEST(IstasyonPostgreSql, TwoStationProcessesLoseNoRollAndShareNoBarcode) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    TestProgramKlasoru klasor;
    Veritabani vt;
    TestVeritabaniAc(vt, Veritabani::Lehce::PostgreSql, klasor);
    if (IsSkipped() || HasFatalFailure())
        return;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    SurecOrtaminaEkle(ortam, Veritabani::Lehce::PostgreSql);
    IkiIstasyonKaydeder(vt, klasor.yol(), ortam);
}

} // namespace
