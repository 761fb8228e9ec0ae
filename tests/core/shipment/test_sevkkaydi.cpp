#include "core/app/veritabaniacici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/islem.h"
#include "core/db/kayitisareti.h"
#include "core/shipment/sevkarsivi.h"
#include "core/shipment/sevkdeposu.h"
#include "core/shipment/sevkkaydi.h"
#include "core/shipment/sevklistesi.h"
#include "core/shipment/sevksayaclari.h"
#include "core/shipment/topekleyici.h"
#include "core/stock/topiadesi.h"
#include "core/util/hatalog.h"
#include "sevkortami.h"
#include "testortam.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Durum = SevkKayitSonucu::Durum;

SevkTopu Top(const QString& barkod, const QString& mt, int kupon, const QString& kg = "7.30") {
    SevkTopu t;
    t.barkod = barkod;
    t.mt = mt;
    t.kupon = kupon;
    t.kg = kg;
    t.desen = QStringLiteral("D-1");
    t.varyant = QStringLiteral("V-1");
    return t;
}

// Every row of the tables a save touches, as text, to compare before and after.
QStringList Dokum(const Veritabani& vt) {
    QStringList d;
    for (const char* tablo : {"Sevk", "DetaySevk", "MCari", "Stok"}) {
        QSqlQuery q = vt.calistir(QStringLiteral("select * from ") + tablo + " order by Id");
        while (q.next()) {
            QStringList alanlar{tablo};
            for (int i = 0; i < q.record().count(); ++i)
                alanlar << q.value(i).toString();
            d << alanlar.join(u'|');
        }
    }
    return d;
}

class SevkKaydiTest : public ::testing::Test {
protected:
    virtual Veritabani::Lehce lehce() const { return Veritabani::Lehce::SQLite; }
    void SetUp() override {
        TestVeritabaniAc(vt, lehce(), klasor);
        if (IsSkipped() || HasFatalFailure())
            return;
        MusteriEkle(vt, "Akın Tekstil", 12.5);
        StokaEkle(vt, "10000000001", "30");
        StokaEkle(vt, "10000000002", "60");
        StokaEkle(vt, "10000000003", "120");
        StokaEkle(vt, "10000000004", "45");
    }

    // Rolls 1..3 of 1, 2 and 4 coupons; roll 4 scanned but excluded.
    SevkGirdisi Girdi(const QString& musteri = QStringLiteral("Akın Tekstil")) {
        SevkListesi l;
        l.ekle(Top("10000000001", "30.00", 1));
        l.ekle(Top("10000000004", "45.00", 1));
        l.ekle(Top("10000000002", "60.00", 2));
        l.ekle(Top("10000000003", "120.00", 4));
        l.setDahil(2, false);
        SevkGirdisi g;
        g.musteri = musteri;
        const SevkListesi::Toplamlar t = l.toplamlar();
        g.topSayisi = QString::number(t.topSayisi);
        g.kupon = QString::number(t.kupon);
        g.metraj = QString::number(t.metraj, 'f', 2);
        g.kg = QString::number(t.kg, 'f', 2);
        g.kim = QStringLiteral("Ayşe");
        g.liste = l.SevkeHazirla();
        return g;
    }

    SevkKayitSonucu Kaydet(const SevkGirdisi& g) {
        return SevkKaydi(vt, klasor.yol(), klasor.yol()).kaydet(g);
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

// The save's cases on the local file and on PostgreSQL (SQL Server forms are
// checked as text: no server of it runs here).
class SevkKaydiLehceTest : public SevkKaydiTest,
                           public ::testing::WithParamInterface<Veritabani::Lehce> {
protected:
    Veritabani::Lehce lehce() const override { return GetParam(); }
};

TEST_P(SevkKaydiLehceTest, WorkedExampleStoresHeaderDebitDetailsAndRemovesStock) {
    const SevkKayitSonucu s = Kaydet(Girdi());
    ASSERT_EQ(s.durum, Durum::Kaydedildi);
    // First shipment into an empty table.
    EXPECT_EQ(s.sevkNo, 2);

    QSqlQuery h = vt.calistir("select Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,Kim from Sevk");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), "Akın Tekstil");
    EXPECT_EQ(h.value(1).toInt(), 2);
    EXPECT_EQ(h.value(2).toInt(), 3);
    EXPECT_EQ(h.value(3).toInt(), 7);
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 210.0);
    EXPECT_EQ(h.value(6).toString(), "Ayşe");
    EXPECT_FALSE(h.next());

    QSqlQuery c = vt.calistir("select FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi,Aciklama,"
                              "Kulanici,GC from MCari");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toString(), "Akın Tekstil");
    EXPECT_EQ(c.value(2).toInt(), 7);
    EXPECT_DOUBLE_EQ(c.value(3).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(c.value(4).toDouble(), 87.5);
    EXPECT_EQ(c.value(5).toInt(), 3);
    EXPECT_EQ(c.value(6).toString(), "2 - göre Borç");
    EXPECT_EQ(c.value(8).toInt(), 0);
    EXPECT_FALSE(c.next());

    QSqlQuery d = vt.calistir("select No,SevkNo,Barkod,Kupon,Metraj from DetaySevk order by No");
    QStringList detay;
    while (d.next())
        detay << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(d.value(0).toInt())
                     .arg(d.value(1).toInt())
                     .arg(d.value(2).toString())
                     .arg(d.value(3).toInt())
                     .arg(d.value(4).toDouble());
    EXPECT_EQ(detay, QStringList({"1 2 10000000001 1 30", "2 2 10000000002 2 60",
                                  "3 2 10000000003 4 120"}));

    // Only the excluded roll is left in stock.
    QSqlQuery st = vt.calistir("select Barkod from Stok");
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(0).toString(), "10000000004");
    EXPECT_FALSE(st.next());

    EXPECT_FALSE(QFile::exists(SevkArsivi::geciciYol(klasor.yol(), 2)));
    const QByteArray csv = DosyaIcerigi(SevkArsivi::yol(klasor.yol(), 2));
    EXPECT_TRUE(csv.startsWith("Nm,x,Mt.,Kupon,Barkod,Desen,Varyant,Kg.\r\n"));
    EXPECT_TRUE(csv.contains("3,Y,120.00,4,10000000003,D-1,V-1,7.30\r\n"));
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());

    // A shipped roll scanned again is not found.
    SevkListesi yeni;
    const SevkDeposu depo(vt);
    EXPECT_EQ(TopEkleyici(depo, {25, 50, 75, 100}, true)
                  .ekle("Akın Tekstil", false, "10000000001", yeni)
                  .durum,
              EklemeSonucu::Durum::Bulunamadi);

    // The next save takes the next number.
    StokaEkle(vt, "10000000009", "30");
    SevkGirdisi g = Girdi();
    g.liste = {{1, Top("10000000009", "30.00", 1)}};
    EXPECT_EQ(Kaydet(g).sevkNo, 3);
}

// The marker's place is taken by a folder: it can be neither written nor
// removed, and the result says both; the shipment itself is stored.
TEST_F(SevkKaydiTest, AMarkerThatCannotBeWrittenOrRemovedIsInTheResult) {
    ASSERT_TRUE(QDir().mkpath(KayitIsareti(klasor.yol()).yol() + "/dolu"));
    const SevkKayitSonucu s = Kaydet(Girdi());
    EXPECT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_TRUE(s.isaretYazilamadi);
    EXPECT_TRUE(s.isaretSilinemedi);

    ASSERT_TRUE(QDir(KayitIsareti(klasor.yol()).yol()).removeRecursively());
    const SevkKayitSonucu iyi = Kaydet(Girdi());
    EXPECT_FALSE(iyi.isaretYazilamadi);
    EXPECT_FALSE(iyi.isaretSilinemedi);
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());
}

TEST_P(SevkKaydiLehceTest, NoLedgerRowWithoutPriceCouponsOrKnownCustomer) {
    MusteriEkle(vt, "Sıfır Fiyat", 0);
    MusteriEkle(vt, "Boş Fiyat", QVariant());
    struct Durumu {
        QString musteri;
        QString kupon;
    };
    const Durumu durumlar[] = {
        {"Sıfır Fiyat", "7"}, {"Boş Fiyat", "7"}, {"Kayıtsız Firma", "7"}, {"Akın Tekstil", "0"}};
    for (const Durumu& d : durumlar) {
        SevkGirdisi g = Girdi(d.musteri);
        g.kupon = d.kupon;
        g.liste.clear();
        ASSERT_EQ(Kaydet(g).durum, Durum::Kaydedildi) << d.musteri.toStdString();
    }
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 4);
    EXPECT_EQ(SatirSayisi(vt, "MCari"), 0);
}

TEST_P(SevkKaydiLehceTest, SaveWithoutIncludedRollStoresTheHeaderOnly) {
    SevkGirdisi g = Girdi();
    g.liste.clear();
    g.topSayisi = QStringLiteral("  ");
    g.kupon = QStringLiteral("0");
    const SevkKayitSonucu s = Kaydet(g);
    ASSERT_EQ(s.durum, Durum::Kaydedildi);
    QSqlQuery h = vt.calistir("select TopSayi from Sevk");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), "0");
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 0);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 4);
}

TEST_P(SevkKaydiLehceTest, QuotesInTheCustomerNameAreStoredAndFoundAgain) {
    const QString ad = QStringLiteral("O'Brien \"Tekstil\"");
    MusteriEkle(vt, ad, 2);
    ASSERT_EQ(Kaydet(Girdi(ad)).durum, Durum::Kaydedildi);
    QSqlQuery q = vt.calistir("select Tutar from MCari where FirmaAd=?", {ad});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 14.0);
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
}

TEST_P(SevkKaydiLehceTest, NoCustomerIsRefusedBeforeAnythingIsWritten) {
    const QStringList once = Dokum(vt);
    EXPECT_EQ(Kaydet(Girdi("   ")).durum, Durum::MusteriSecilmedi);
    EXPECT_EQ(Dokum(vt), once);
}

TEST_F(SevkKaydiTest, FailureAfterTheHeaderLeavesEverythingAsBefore) {
    vt.calistir("CREATE TRIGGER ariza BEFORE INSERT ON DetaySevk BEGIN "
                "SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList once = Dokum(vt);
    const SevkKayitSonucu s = Kaydet(Girdi());
    ASSERT_EQ(s.durum, Durum::VeritabaniHatasi);
    ASSERT_TRUE(s.hata);
    EXPECT_NE(QString::fromUtf8(s.hata->what()).indexOf("disk full"), -1);
    EXPECT_EQ(Dokum(vt), once);
    EXPECT_FALSE(QFile::exists(SevkArsivi::yol(klasor.yol(), s.sevkNo)));
    EXPECT_FALSE(QFile::exists(SevkArsivi::geciciYol(klasor.yol(), s.sevkNo)));
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());

    // Once the fault is gone the same list saves.
    vt.calistir("DROP TRIGGER ariza");
    EXPECT_EQ(Kaydet(Girdi()).durum, Durum::Kaydedildi);
}

TEST_P(SevkKaydiLehceTest, RollShippedMeanwhileRefusesTheWholeSave) {
    // Another station shipped roll 2 since it was scanned.
    vt.calistir("delete from Stok where Barkod='10000000002'");
    const QStringList once = Dokum(vt);
    const SevkKayitSonucu s = Kaydet(Girdi());
    EXPECT_EQ(s.durum, Durum::StoktaYok);
    EXPECT_EQ(s.eksikBarkodlar, QStringList{"10000000002"});
    EXPECT_EQ(Dokum(vt), once);
}

// The servers drop such leftovers when the shipment window opens (SevkDeposu).
TEST_F(SevkKaydiTest, LeftoverDetailsUnderTheNewNumberAreReplaced) {
    vt.calistir("Insert into DetaySevk(No,SevkNo,Barkod) Values(1,2,'eski')");
    ASSERT_EQ(Kaydet(Girdi()).durum, Durum::Kaydedildi);
    QSqlQuery q = vt.calistir("select count(*) from DetaySevk where Barkod='eski'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 3);
}

// A save that died under the same number left its archive copies: they are
// settled (and logged) before this save writes its own.
TEST_F(SevkKaydiTest, ArchiveLeftoversOfTheNumberAreSettledFirst) {
    ASSERT_TRUE(QDir().mkpath(klasor.dosya("Sevk")));
    const QString gecici = SevkArsivi::geciciYol(klasor.yol(), 2);
    DosyaYazTest(gecici, "Nm,x,Mt.,Kupon,Barkod\r\n1,Y,10.00,1,19999999999\r\n");
    DosyaYazTest(gecici + ".Ab12Cd", "Nm,x");
    ASSERT_EQ(Kaydet(Girdi()).durum, Durum::Kaydedildi);
    EXPECT_FALSE(QFile::exists(gecici + ".Ab12Cd"));
    const QByteArray csv = DosyaIcerigi(SevkArsivi::yol(klasor.yol(), 2));
    EXPECT_TRUE(csv.contains("10000000003") && !csv.contains("19999999999"));
    const QString log =
        QString::fromUtf8(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())));
    EXPECT_TRUE(log.contains("Kaydedilmemiş sevkin arşivi silindi")) << log.toStdString();
    EXPECT_TRUE(log.contains("Yarım kalmış sevk arşivi silindi")) << log.toStdString();
}

// M = 40: the number the rule gives is the one stored, in the ledger and in
// the archive's name.
TEST_P(SevkKaydiLehceTest, TheNextNumberIsTheStoredNumber) {
    const SevkDeposu depo(vt);
    vt.calistir("Insert into Sevk(SevkNo) Values(40)");

    SevkGirdisi g = Girdi();
    g.sayac = depo.siradakiSevkNo(0);
    g.yazdirilanNo = g.sayac;
    const SevkKayitSonucu s = Kaydet(g);
    ASSERT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_EQ(s.sevkNo, 41);
    QSqlQuery c = vt.calistir("select SevkNo, Aciklama from MCari");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 41);
    EXPECT_EQ(c.value(1).toString(), "41 - göre Borç");
    EXPECT_TRUE(QFile::exists(SevkArsivi::yol(klasor.yol(), 41)));
}

// Another station stored a shipment under the printed number: nothing is
// stored, and the save names the number the list must be printed with.
TEST_P(SevkKaydiLehceTest, APrintedNumberTakenMeanwhileStoresNothing) {
    SevkGirdisi g = Girdi();
    g.sayac = 2;
    g.yazdirilanNo = 2;
    vt.calistir("Insert into Sevk(SevkNo) Values(2)");
    const QStringList once = Dokum(vt);
    const SevkKayitSonucu s = Kaydet(g);
    EXPECT_EQ(s.durum, Durum::NumaraAlindi);
    EXPECT_EQ(s.sevkNo, 3);
    EXPECT_EQ(Dokum(vt), once);
    EXPECT_TRUE(QDir(klasor.dosya("Sevk")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());
}

INSTANTIATE_TEST_SUITE_P(, SevkKaydiLehceTest,
                         ::testing::Values(Veritabani::Lehce::SQLite,
                                           Veritabani::Lehce::PostgreSql),
                         LehceAdi());

TEST(SevkSayaclari, CountersInContextAndSettingsFile) {
    TestProgramKlasoru klasor;
    UygulamaBaglami b;
    b.programKlasoru = klasor.yol();
    b.programAdi = QStringLiteral("KuponTakip");
    b.siradakiSevkNo = 10;
    const QDate bugun(2026, 12, 13);

    b.ayarlar.SevkTarih = QStringLiteral("12.12.2026");
    b.ayarlar.SevkSay = 5;
    EXPECT_EQ(SevkSayaclari::gunlukSayi(b, bugun), 0);
    b.ayarlar.SevkTarih = QStringLiteral("13.12.2026");
    EXPECT_EQ(SevkSayaclari::gunlukSayi(b, bugun), 5);

    int gunluk = 5;
    ASSERT_TRUE(SevkSayaclari::kayittanSonra(b, 20, gunluk));
    ASSERT_TRUE(SevkSayaclari::kapanista(b, bugun));
    EXPECT_EQ(b.siradakiSevkNo, 21);
    EXPECT_EQ(gunluk, 6);
    const Ayarlar okunan = Ayarlar::oku(IniDosya(b.ayarDosyasi()), b.programKlasoru);
    EXPECT_EQ(okunan.SevkNo, 21);
    EXPECT_EQ(okunan.SevkSay, 6);
    EXPECT_EQ(okunan.SevkTarih, "13.12.2026");
}

// Two stations save at one moment through the write lock.
class IkiIstasyon : public ::testing::Test {
protected:
    virtual Veritabani::Lehce lehce() const { return Veritabani::Lehce::SQLite; }
    void SetUp() override {
        if (DerlenmisProgramKlasoru().isEmpty())
            GTEST_SKIP() << kProgramKlasoruYok;
        Veritabani vt;
        TestVeritabaniAc(vt, lehce(), klasor);
        if (IsSkipped() || HasFatalFailure())
            return;
        MusteriEkle(vt, "Akın Tekstil", 1);
        for (int i = 1; i <= 3; ++i)
            StokaEkle(vt, QString::number(10000000000LL + i), "30");
    }

    QString Program() const { return DerlenmisProgramKlasoru() + "/sevk_kayitci"; }

    // One station's save, started; it saves once the start file is there and
    // writes its ready file just before.
    void Baslat(QProcess& p, const QStringList& barkodlar, const QString& hazir = {},
                const QString& yazdirilan = {}) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        if (!hazir.isEmpty())
            ortam.insert("KT_HAZIR", hazir);
        if (!yazdirilan.isEmpty())
            ortam.insert("SEVK_YAZDIRILAN", yazdirilan);
        if (tarama_) {
            ortam.insert("SEVK_TARAMA", "1");
            ortam.insert("SEVK_TEKIL", "1"); // the fixture's barcodes are of unique mode
        }
        SurecOrtaminaEkle(ortam, lehce());
        p.setProcessEnvironment(ortam);
        p.start(Program(),
                QStringList{klasor.yol(), klasor.dosya("basla"), "Akın Tekstil"} + barkodlar);
        EXPECT_TRUE(p.waitForStarted());
    }

    static QString Bitir(QProcess& p) {
        EXPECT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Starts both, lets them go together, returns their outputs.
    QStringList Calistir(const QStringList& bir, const QStringList& iki) {
        QProcess p1, p2;
        Baslat(p1, bir);
        Baslat(p2, iki);
        DosyaYazTest(klasor.dosya("basla"), "1");
        QStringList cikti{Bitir(p1), Bitir(p2)};
        cikti.sort();
        return cikti;
    }

    TestProgramKlasoru klasor;
    // The stations scan their rolls as the shipment screen does.
    bool tarama_ = false;
};

// The same on the local file and on PostgreSQL.
class IkiIstasyonLehce : public IkiIstasyon,
                         public ::testing::WithParamInterface<Veritabani::Lehce> {
protected:
    Veritabani::Lehce lehce() const override { return GetParam(); }
};

TEST_P(IkiIstasyonLehce, SharedRollIsShippedOnceAndTheOtherSaveNamesIt) {
    const QStringList c = Calistir({"10000000001", "10000000002"}, {"10000000003", "10000000002"});
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], "EKSIK 10000000002");
    EXPECT_EQ(c[1], "KAYIT 2");
    Veritabani vt;
    TestVeritabaniAc(vt, lehce(), klasor, true);
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 1);
    EXPECT_EQ(SatirSayisi(vt, "DetaySevk"), 2);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 1);
}

TEST_P(IkiIstasyonLehce, DifferentRollsGetDifferentNumbers) {
    const QStringList c = Calistir({"10000000001"}, {"10000000002", "10000000003"});
    EXPECT_EQ(c, QStringList({"KAYIT 2", "KAYIT 3"}));
    Veritabani vt;
    TestVeritabaniAc(vt, lehce(), klasor, true);
    QSqlQuery q = vt.calistir("select count(distinct SevkNo) from Sevk");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 0);
}

// "Stoğa Geri Al" takes shipped rolls back while another station scans them
// into a new shipment: the rolls in stock before its scan go with it, the
// others are shipped once by it or stay in stock, never both, and every
// return waits for the other station's save instead of failing.
TEST_P(IkiIstasyonLehce, RollsTakenBackWhileAnotherStationScansThemAreInOnePlace) {
    Veritabani vt;
    TestVeritabaniAc(vt, lehce(), klasor, true);
    QStringList barkodlar;
    for (int i = 1; i <= 12; ++i) {
        barkodlar << QString::number(10000000000LL + i);
        if (i > 3)
            StokaEkle(vt, barkodlar.last(), "30");
    }
    // The customer is debited 1 a coupon, so each return writes a credit.
    QProcess ilk;
    DosyaYazTest(klasor.dosya("basla"), "1");
    Baslat(ilk, barkodlar);
    const QString ilkSevk = Bitir(ilk).section(u' ', 1);
    ASSERT_FALSE(ilkSevk.isEmpty());
    ASSERT_EQ(SatirSayisi(vt, "Stok"), 0);

    ASSERT_TRUE(QFile::remove(klasor.dosya("basla")));
    tarama_ = true;
    QProcess istasyon;
    Baslat(istasyon, barkodlar);
    const TopIadesi iade(vt);
    for (int i = 0; i < 12; ++i) {
        if (i == 6)
            DosyaYazTest(klasor.dosya("basla"), "1"); // the station scans from here on
        EXPECT_NO_THROW(iade.stogaGeriAl(ilkSevk, barkodlar[i], "Ali", true)) << i;
    }
    const QString ikinci = Bitir(istasyon);
    ASSERT_TRUE(ikinci.startsWith("KAYIT ")) << ikinci.toStdString();
    const QString ikinciSevk = ikinci.section(u' ', 1);
    // What is left in stock goes with a last scan.
    QProcess son;
    Baslat(son, barkodlar);
    const QString sonCikti = Bitir(son);
    EXPECT_TRUE(sonCikti == "BOS" || sonCikti.startsWith("KAYIT ")) << sonCikti.toStdString();

    EXPECT_EQ(SatirSayisi(vt, "Stok"), 0);
    for (int i = 0; i < 12; ++i) {
        QSqlQuery q = vt.calistir("select SevkNo from DetaySevk where Barkod=?", {barkodlar[i]});
        ASSERT_TRUE(q.next()) << i;
        if (i < 6) {
            EXPECT_EQ(q.value(0).toString(), ikinciSevk) << i;
        }
        EXPECT_NE(q.value(0).toString(), ilkSevk) << i;
        EXPECT_FALSE(q.next()) << i << ": in two shipments";
    }
    // Every header counts its own rolls; the first shipment was credited each roll.
    QSqlQuery h = vt.calistir("select count(*) from Sevk where TopSayi<>(select count(*) from "
                              "DetaySevk d where d.SevkNo=Sevk.SevkNo)");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 0);
    QSqlQuery c =
        vt.calistir("select count(*), sum(ATutar) from MCari where SevkNo=? and GC=1", {ilkSevk});
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 12);
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 12.0);
}

INSTANTIATE_TEST_SUITE_P(, IkiIstasyonLehce,
                         ::testing::Values(Veritabani::Lehce::SQLite,
                                           Veritabani::Lehce::PostgreSql),
                         LehceAdi());

// Both saves really overlap: a third connection holds the write lock until
// both have started theirs. Each then waits for the lock in turn and takes the
// next number; a save that read the number before taking the write lock would
// fail at once with "database is locked".
TEST_F(IkiIstasyon, OverlappingSavesWaitForTheLockAndTakeConsecutiveNumbers) {
    Veritabani tutan;
    ASSERT_TRUE(tutan.sqliteAc(klasor.dosya("KuponTakip.db")));
    tutan.calistir("BEGIN IMMEDIATE");
    QProcess p1, p2;
    Baslat(p1, {"10000000001"}, klasor.dosya("hazir1"));
    Baslat(p2, {"10000000002", "10000000003"}, klasor.dosya("hazir2"));
    DosyaYazTest(klasor.dosya("basla"), "1");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(klasor.dosya("hazir1")) && QFile::exists(klasor.dosya("hazir2"));
        },
        20000));
    // A save that does not wait for the lock ends by itself meanwhile.
    p1.waitForFinished(1500);
    tutan.calistir("ROLLBACK");
    QStringList c{Bitir(p1), Bitir(p2)};
    c.sort();
    EXPECT_EQ(c.join(" | ").toStdString(), "KAYIT 2 | KAYIT 3");
    EXPECT_EQ(SatirSayisi(tutan, "Sevk"), 2);
    EXPECT_EQ(SatirSayisi(tutan, "Stok"), 0);
}

// Station A printed the number, station B saved under it before A's save: A
// is told with both numbers and stores nothing until it prints again.
TEST_F(IkiIstasyon, ANumberTakenBetweenPrintAndSaveNeedsANewPrint) {
    Veritabani a;
    ASSERT_TRUE(a.sqliteAc(klasor.dosya("KuponTakip.db")));
    const qint64 basilan = SevkDeposu(a).siradakiSevkNo(0);
    ASSERT_EQ(basilan, 2);
    QProcess b;
    Baslat(b, {"10000000003"}, {}, QString::number(basilan));
    DosyaYazTest(klasor.dosya("basla"), "1");
    EXPECT_EQ(Bitir(b), "KAYIT 2");

    SevkGirdisi g;
    g.musteri = "Akın Tekstil";
    g.topSayisi = "1";
    g.kupon = "1";
    g.liste = {{1, Top("10000000001", "30.00", 1)}};
    g.sayac = basilan;
    g.yazdirilanNo = basilan;
    const SevkKaydi kayit(a, klasor.yol(), klasor.yol());
    SevkKayitSonucu s = kayit.kaydet(g);
    EXPECT_EQ(s.durum, Durum::NumaraAlindi);
    EXPECT_EQ(s.sevkNo, 3);
    EXPECT_EQ(SatirSayisi(a, "Sevk"), 1);
    EXPECT_FALSE(QFile::exists(SevkArsivi::yol(klasor.yol(), 3)));

    // Printed again under the new number, the save stores it.
    g.sayac = g.yazdirilanNo.emplace(s.sevkNo);
    s = kayit.kaydet(g);
    EXPECT_EQ(s.durum, Durum::Kaydedildi);
    EXPECT_EQ(s.sevkNo, 3);
    QSqlQuery q = a.calistir("select SevkNo from DetaySevk where Barkod='10000000001'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

// A save killed after its archive was written and before its commit leaves no
// archive and no shipment; the next start rolls the journal back and clears
// the dead save's marker.
TEST_F(IkiIstasyon, AKillBeforeTheCommitLeavesNoArchiveAndTheStartClearsTheMarker) {
    // A reader keeps the commit waiting, so the kill lands inside the transaction.
    Veritabani okuyan;
    ASSERT_TRUE(okuyan.sqliteAc(klasor.dosya("KuponTakip.db")));
    auto okuma = std::make_unique<Islem>(okuyan);
    okuyan.calistir("select count(*) from Sevk").next();
    QProcess p;
    Baslat(p, {"10000000001", "10000000002"});
    DosyaYazTest(klasor.dosya("basla"), "1");
    const QDir arsiv(klasor.dosya("Sevk"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arsiv.entryList(QDir::Files).isEmpty(); }, 20000));
    p.kill();
    ASSERT_TRUE(p.waitForFinished());
    okuma.reset();
    okuyan.kapat();
    EXPECT_FALSE(QFile::exists(SevkArsivi::yol(klasor.yol(), 2)));
    EXPECT_TRUE(KayitIsareti(klasor.yol()).varMi()) << "the dead save's marker";

    UygulamaBaglami b;
    b.programKlasoru = klasor.yol();
    b.programAdi = "KuponTakip";
    b.veritabaniKlasoru = klasor.yol();
    Veritabani vt;
    const VeritabaniAcici::Sonuc s = VeritabaniAcici::ac(vt, b);
    ASSERT_TRUE(s.mesaj.isEmpty()) << s.mesaj.toStdString();
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());
    EXPECT_FALSE(QFile::exists(klasor.dosya("KuponTakip.db-journal")));
    EXPECT_FALSE(KayitIsareti::mesgulMu(klasor.yol(), "KuponTakip"));
    EXPECT_EQ(SatirSayisi(vt, "Sevk"), 0);
    EXPECT_EQ(SatirSayisi(vt, "Stok"), 3);
}

} // namespace
