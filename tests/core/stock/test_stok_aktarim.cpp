#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "core/export/veripaketi.h"
#include "core/export/veripaketihatasi.h"
#include "core/stock/stokaktarimdeposu.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/stokcikisi.h"
#include "core/stock/stokcikismodeli.h"
#include "core/stock/stokgirisi.h"
#include "stokaktarimortami.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using Sonuc = StokGirisi::Sonuc;

QStringList Barkodlar(const QList<QVariantMap>& satirlar) {
    QStringList b;
    for (const QVariantMap& m : satirlar)
        b << m.value("Barkod").toString();
    return b;
}

// An independent XML parser reads what the program wrote.
QString PythonIleOku(const QString& yol) {
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        return {};
    QProcess p;
    p.start(python, {"-c",
                     "import sys,xml.etree.ElementTree as E\n"
                     "r=E.parse(sys.argv[1]).getroot()\n"
                     "f=[(x.get('attrname'),x.get('fieldtype'),x.get('WIDTH')) for x in "
                     "r.find('METADATA/FIELDS')]\n"
                     "print(r.tag,r.get('Version'),f)\n"
                     "for w in r.find('ROWDATA'): print(w.get('Id'),w.get('Barkod'),"
                     "w.get('Tarih'),w.get('Metraj'),w.get('Musteri'))",
                     yol});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The statements of both sides in every dialect.
class StokAktarimLehce : public ::testing::TestWithParam<Veritabani::Lehce> {
protected:
    // False when the test is to stop (the dialect's server is not named).
    bool hazir() const { return !IsSkipped() && !HasFatalFailure(); }
};

TEST_P(StokAktarimLehce, RoundTripBetweenTwoInstallations) {
    StokAktarimOrtami fasoncu(GetParam());
    if (!hazir())
        return;
    const qint64 a = fasoncu.topEkle("B-A", 11, "2024-03-05", "Çağ Örme");
    fasoncu.topEkle("B-KALAN", 12);
    const qint64 c = fasoncu.topEkle("B-C", 13);
    // Same roll number and date as an exported roll (bound barcode mode): it stays.
    fasoncu.topEkle("B-AYNI", 11, "2024-03-05");

    EXPECT_EQ(StokCikisi(fasoncu.vt, fasoncu.stokXml()).aktar({c, a}), 2);
    EXPECT_EQ(Barkodlar(fasoncu.satirlar()), (QStringList{"B-KALAN", "B-AYNI"}));

    const QString python = PythonIleOku(fasoncu.stokXml());
    if (!python.isEmpty()) {
        EXPECT_TRUE(python.startsWith("DATAPACKET 2.0 [('Id', 'i4', None), ('Metraj', 'string', "
                                      "'10'), ('Kg', 'string', '10'), ('MakNo', 'string', '10'), "
                                      "('Barkod', 'string', '30'), ('Musteri', 'string', '85')"))
            << python.toStdString();
        EXPECT_TRUE(python.endsWith("\n1 B-C 05.03.2024 125.40 Akın Tekstil\n"
                                    "2 B-A 05.03.2024 125.40 Çağ Örme\n"))
            << python.toStdString();
    }

    StokAktarimOrtami sevkiyatci(GetParam());
    sevkiyatci.topEkle("YEREL", 1);
    const QList<AktarimSatiri> gelen = StokAktarimDosyasi::oku(fasoncu.stokXml());
    ASSERT_EQ(gelen.size(), 2);
    EXPECT_EQ(StokGirisi(sevkiyatci.vt).al(gelen), (QList<Sonuc>{Sonuc::Eklendi, Sonuc::Eklendi}));
    const QList<QVariantMap> satirlar = sevkiyatci.satirlar();
    ASSERT_EQ(satirlar.size(), 3);
    const QVariantMap& r = satirlar[2];
    EXPECT_EQ(r["Barkod"].toString(), "B-A");
    EXPECT_EQ(r["Metraj"].toDouble(), 125.4);
    EXPECT_EQ(r["TopNo"].toLongLong(), 11);
    EXPECT_EQ(r["Musteri"].toString(), "Çağ Örme");
    EXPECT_EQ(r["Islem"].toString(), "Boya");
    EXPECT_EQ(r["MakNo"].toInt(), 3);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(r[QString("Data%1").arg(i)].toString(), QString("D%1").arg(i));
    EXPECT_EQ(r["Tarih"].toString(), "2024-03-05");
    EXPECT_EQ(r["Saat"].toString(), "08:15:00");
    EXPECT_EQ(r["Kg"].toDouble(), 0.0);
    EXPECT_EQ(r["Kim"].toString(), "FASONCU");
    EXPECT_EQ(r["A1"].toInt(), 0);

    // The same file a second time adds nothing.
    EXPECT_EQ(StokGirisi(sevkiyatci.vt).al(gelen), (QList<Sonuc>{Sonuc::Mevcut, Sonuc::Mevcut}));
    EXPECT_EQ(sevkiyatci.sayi(), 3);
}

// The receiving side's file may be the only copy of the last transfer.
TEST(StokAktarim, ExportWithNothingSelectedTouchesNoFileAndRemovesNothing) {
    StokAktarimOrtami o;
    o.topEkle("B1", 1);
    DosyaYazTest(o.stokXml(), "eski");
    StokCikisi cikis(o.vt, o.stokXml());
    EXPECT_EQ(cikis.aktar({}), 0);
    EXPECT_EQ(DosyaIcerigi(o.stokXml()), "eski");
    EXPECT_TRUE(cikis.saklananDosya().isEmpty());
    EXPECT_EQ(o.sayi(), 1);
}

// The compaction after the commit cannot run (a statement of the connection is
// still reading, as when another station holds the file): the transfer stands.
TEST(StokAktarim, FailedCompactionAfterTheCommitLeavesTheTransferDone) {
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    o.topEkle("B2", 2);
    o.topEkle("B3", 3);
    QSqlQuery okuyan = o.vt.calistir("SELECT Id FROM Stok ORDER BY Id");
    ASSERT_TRUE(okuyan.next());
    ASSERT_ANY_THROW(o.vt.calistir("VACUUM")); // the fixture does what it says
    StokCikisi cikis(o.vt, o.stokXml());
    int sayi = -1;
    EXPECT_NO_THROW(sayi = cikis.aktar({a}));
    okuyan.finish();
    EXPECT_EQ(sayi, 1);
    EXPECT_EQ(o.sayi(), 2);
    ASSERT_FALSE(cikis.saklananDosya().isEmpty());
    EXPECT_EQ(DosyaIcerigi(cikis.saklananDosya()), DosyaIcerigi(o.stokXml()));
    EXPECT_EQ(StokAktarimDosyasi::oku(o.stokXml()).size(), 1);
}

// Another station in the middle of a write: holds the write lock for a moment
// from its own thread, from construction until a little later.
class YazanIstasyon {
public:
    explicit YazanIstasyon(const QString& dosya) {
        std::promise<void> tutuldu;
        std::future<void> hazir = tutuldu.get_future();
        is_ = std::thread([dosya, tutuldu = std::move(tutuldu)]() mutable {
            Veritabani tutan;
            tutan.sqliteAc(dosya);
            tutan.calistir("BEGIN IMMEDIATE");
            tutuldu.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            tutan.calistir("ROLLBACK");
        });
        hazir.wait();
    }
    ~YazanIstasyon() { is_.join(); }
    YazanIstasyon(const YazanIstasyon&) = delete;
    YazanIstasyon& operator=(const YazanIstasyon&) = delete;

private:
    std::thread is_;
};

// A transfer reads its rolls and then writes, so it takes the write lock
// before it reads: taking it only at the first write fails at once ("database
// is locked") while another station writes, instead of waiting its turn.
TEST(StokAktarim, TransfersWaitForAnotherStationsWrite) {
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    {
        YazanIstasyon yazan(o.klasor.dosya("KuponTakip.db"));
        StokCikisi cikis(o.vt, o.stokXml());
        int sayi = -1;
        EXPECT_NO_THROW(sayi = cikis.aktar({a}));
        EXPECT_EQ(sayi, 1);
    }
    EXPECT_EQ(o.sayi(), 0);
    {
        YazanIstasyon yazan(o.klasor.dosya("KuponTakip.db"));
        EXPECT_NO_THROW(StokGirisi(o.vt).al({OrnekAktarim("YENI")}));
    }
    EXPECT_EQ(o.sayi(), 1);
}

// Nothing leaves stock unless the file holding exactly those rolls was written.
TEST_P(StokAktarimLehce, FailedExportLeavesStockAndNoFile) {
    StokAktarimOrtami o(GetParam());
    if (!hazir())
        return;
    const qint64 a = o.topEkle("B1", 1);
    const qint64 uzun = o.topEkle("B2", 2, "2024-03-05", QString(86, u'M'));
    const struct {
        const char* ad;
        QList<qint64> idler;
    } durumlar[] = {
        {"customer longer than the file's field", {a, uzun}},
        {"row no longer in stock", {a, 999}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_ANY_THROW(StokCikisi(o.vt, o.stokXml()).aktar(d.idler));
        EXPECT_EQ(o.sayi(), 2);
        EXPECT_FALSE(QFile::exists(o.stokXml()));
    }
    // The folder the file should go to cannot be made.
    DosyaYazTest(o.klasor.dosya("engel"), "x");
    EXPECT_THROW(StokCikisi(o.vt, o.klasor.dosya("engel/Stok.xml")).aktar({a}), VeriPaketiHatasi);
    EXPECT_EQ(o.sayi(), 2);
}

// The removal fails after both files are written: the rolls stay, no file holds them.
TEST(StokAktarim, FailureBeforeTheCommitLeavesEveryRollAndNoFile) {
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    const qint64 b = o.topEkle("B2", 2);
    o.vt.calistir("CREATE TRIGGER dur BEFORE DELETE ON Stok WHEN OLD.Barkod = 'B2' "
                  "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END");
    StokCikisi cikis(o.vt, o.stokXml());
    EXPECT_ANY_THROW(cikis.aktar({a, b}));
    EXPECT_EQ(o.sayi(), 2);
    EXPECT_TRUE(cikis.saklananDosya().isEmpty());
    EXPECT_EQ(QDir(o.klasor.dosya("Data")).entryList({"*.xml"}), QStringList());
}

// A transfer killed after its file was written and before its commit leaves
// no kept file naming rolls that are still in stock (they could otherwise be
// taken in elsewhere and shipped here too); the next start removes what it left.
TEST(StokAktarim, AKillBeforeTheCommitLeavesNoKeptFileAndTheNextStartClearsIt) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    const qint64 b = o.topEkle("B2", 2);
    // A reader keeps the commit waiting, so the kill lands inside the transaction.
    Veritabani okuyan;
    ASSERT_TRUE(okuyan.sqliteAc(o.klasor.dosya("KuponTakip.db")));
    auto okuma = std::make_unique<Islem>(okuyan);
    okuyan.calistir("select count(*) from Stok").next();
    const QString program = DerlenmisProgramKlasoru() + "/stok_cikaran";
    QProcess p;
    p.start(program, {o.klasor.yol(), QString::number(a), QString::number(b)});
    const QDir data(o.klasor.dosya("Data"));
    const QStringList yazilan{"Stok_*.xml", "Stok_*.xml.yaziliyor"};
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !data.entryList(yazilan, QDir::Files).isEmpty(); }, 20000));
    p.kill();
    ASSERT_TRUE(p.waitForFinished());
    okuma.reset();
    okuyan.kapat();
    EXPECT_EQ(o.sayi(), 2);
    EXPECT_EQ(data.entryList({"Stok_*.xml"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFile::exists(o.stokXml()));

    // The next start (the program's whole start-up) settles the dead transfer.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("KT_ACILIS", "1");
    p.setProcessEnvironment(ortam);
    p.start(program, {o.klasor.yol()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "CIKIS 0");
    EXPECT_EQ(data.entryList(QDir::Files), QStringList());
    EXPECT_EQ(o.sayi(), 2);
}

// What a transfer that died left, settled by the next transfer: a file whose
// rolls all are still recorded (in stock or shipped) never committed and goes;
// one with a roll that left is the only record of it and gets its name.
TEST(StokAktarim, TheNextTransferSettlesWhatADeadOneLeft) {
    StokAktarimOrtami o;
    o.topEkle("KALAN", 1);
    const qint64 c = o.topEkle("YENI", 3);
    o.vt.calistir("insert into DetaySevk(SevkNo,No,Barkod) values(7,1,'SEVKTE')");
    ASSERT_TRUE(QDir().mkpath(o.klasor.dosya("Data")));
    const QString kaydedilmemis = o.klasor.dosya("Data/Stok_20240305_081500_2.xml");
    const QString cikmis = o.klasor.dosya("Data/Stok_20240305_081600_2.xml");
    const QString okunamayan = o.klasor.dosya("Data/Stok_20240305_081700_1.xml.yaziliyor");
    const QString yarimKopya = o.klasor.dosya("Data/Stok_20240305_081800_1.xml.yaziliyor.AbC123");
    StokAktarimDosyasi::yaz(kaydedilmemis + ".yaziliyor",
                            {OrnekAktarim("KALAN"), OrnekAktarim("SEVKTE")});
    StokAktarimDosyasi::yaz(cikmis + ".yaziliyor", {OrnekAktarim("GITTI"), OrnekAktarim("KALAN")});
    DosyaYazTest(okunamayan, "<DATAPACKET");
    DosyaYazTest(yarimKopya, "<DATA");

    StokCikisi cikis(o.vt, o.stokXml());
    ASSERT_EQ(cikis.aktar({c}), 1);
    const QDir data(o.klasor.dosya("Data"));
    QStringList beklenen{"Stok.xml", QFileInfo(cikis.saklananDosya()).fileName(),
                         "Stok_20240305_081600_2.xml", "Stok_20240305_081700_1.xml.yaziliyor"};
    beklenen.sort();
    EXPECT_EQ(data.entryList(QDir::Files, QDir::Name), beklenen);
    EXPECT_EQ(StokAktarimDosyasi::oku(cikmis).size(), 2);
    EXPECT_EQ(StokAktarimDosyasi::oku(o.stokXml()).size(), 1) << "this transfer's rolls";
    EXPECT_EQ(o.sayi(), 1);

    // Settled at a start with the receiving side's file gone: it gets the
    // settled transfer's rolls.
    QFile::rename(cikmis, cikmis + ".yaziliyor");
    QFile::remove(o.stokXml());
    StokCikisi::yarimKalanlariBitir(o.vt, o.stokXml());
    EXPECT_TRUE(QFile::exists(cikmis));
    EXPECT_EQ(DosyaIcerigi(o.stokXml()), DosyaIcerigi(cikmis));
    EXPECT_TRUE(QFile::exists(okunamayan));
}

// A later transfer never touches the file of an earlier one, and intake reads it.
TEST(StokAktarim, EveryTransferIsKeptUnderANameOfItsOwn) {
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    const qint64 b = o.topEkle("B2", 2);
    const qint64 c = o.topEkle("B3", 3);
    StokCikisi ilk(o.vt, o.stokXml());
    ASSERT_EQ(ilk.aktar({a, b}), 2);
    const QString ilkDosya = ilk.saklananDosya();
    EXPECT_TRUE(
        QFileInfo(ilkDosya).fileName().contains(QRegularExpression(R"(^Stok_\d{8}_\d{6}_2\.xml$)")))
        << ilkDosya.toStdString();
    const QByteArray ilkIcerik = DosyaIcerigi(ilkDosya);
    EXPECT_EQ(ilkIcerik, DosyaIcerigi(o.stokXml()));

    StokCikisi ikinci(o.vt, o.stokXml());
    ASSERT_EQ(ikinci.aktar({c}), 1);
    EXPECT_NE(ikinci.saklananDosya(), ilkDosya);
    EXPECT_EQ(DosyaIcerigi(ilkDosya), ilkIcerik);
    EXPECT_EQ(DosyaIcerigi(ikinci.saklananDosya()), DosyaIcerigi(o.stokXml()));

    StokAktarimOrtami sevkiyatci;
    EXPECT_EQ(StokGirisi(sevkiyatci.vt).al(StokAktarimDosyasi::oku(ilkDosya)),
              (QList<Sonuc>{Sonuc::Eklendi, Sonuc::Eklendi}));
}

// A transfer whose kept name is taken (another of the same count in the same
// second) gets "_2" and leaves the first record of rolls that left alone.
TEST(StokAktarim, ATakenKeptNameGetsASuffixAndTheFirstFileStays) {
    StokAktarimOrtami o;
    const qint64 a = o.topEkle("B1", 1);
    ASSERT_TRUE(QDir().mkpath(o.klasor.dosya("Data")));
    // Every second the transfer may take its name in is taken already.
    const QDateTime simdi = QDateTime::currentDateTime();
    QStringList alinan;
    for (int s = 0; s < 30; ++s) {
        alinan << o.klasor.dosya("Data/Stok_" + simdi.addSecs(s).toString("yyyyMMdd_HHmmss") +
                                 "_1.xml");
        DosyaYazTest(alinan.back(), "ilk aktarim");
    }
    StokCikisi cikis(o.vt, o.stokXml());
    ASSERT_EQ(cikis.aktar({a}), 1);
    const QString ad = QFileInfo(cikis.saklananDosya()).fileName();
    EXPECT_TRUE(ad.contains(QRegularExpression(R"(^Stok_\d{8}_\d{6}_1_2\.xml$)")))
        << ad.toStdString();
    EXPECT_TRUE(alinan.contains(QFileInfo(cikis.saklananDosya()).path() + "/" +
                                ad.chopped(QStringLiteral("_2.xml").size()) + ".xml"));
    for (const QString& dosya : alinan)
        EXPECT_EQ(DosyaIcerigi(dosya), "ilk aktarim") << dosya.toStdString();
    EXPECT_EQ(StokAktarimDosyasi::oku(cikis.saklananDosya()).size(), 1);
}

TEST_P(StokAktarimLehce, IntakeCases) {
    StokAktarimOrtami o(GetParam());
    if (!hazir())
        return;
    o.topEkle("VAR", 1);
    AktarimSatiri kisaYil = OrnekAktarim("KISA");
    kisaYil.tarih = "05.03.24";
    AktarimSatiri varBosluklu = OrnekAktarim(" VAR ");
    AktarimSatiri topNoYok = OrnekAktarim("TOPNOYOK", "");
    AktarimSatiri barkodYok = OrnekAktarim("  ");
    barkodYok.tarih = "bozuk"; // never read: the row is skipped first
    const QList<AktarimSatiri> gelen{OrnekAktarim("CIFT"), varBosluklu, topNoYok,
                                     OrnekAktarim("CIFT"), barkodYok,   kisaYil};
    EXPECT_EQ(StokGirisi(o.vt).al(gelen),
              (QList<Sonuc>{Sonuc::Eklendi, Sonuc::Mevcut, Sonuc::Atlandi, Sonuc::Eklendi,
                            Sonuc::Atlandi, Sonuc::Eklendi}));
    const QList<QVariantMap> satirlar = o.satirlar();
    EXPECT_EQ(Barkodlar(satirlar), (QStringList{"VAR", "CIFT", "CIFT", "KISA"}));
    for (int i = 1; i < satirlar.size(); ++i) {
        EXPECT_EQ(satirlar[i]["Tarih"].toString(), "2024-03-05");
        EXPECT_EQ(satirlar[i]["Kg"].toDouble(), 0.0) << "file's 3.20 is not stored";
        EXPECT_EQ(satirlar[i]["Data4"].toString(), "d") << "fourth field is trimmed";
        EXPECT_EQ(satirlar[i]["Data3"].toString(), "c");
    }
}

TEST_P(StokAktarimLehce, UnreadableRowStopsIntakeAndStoresNothing) {
    const struct {
        const char* ad;
        void (*boz)(AktarimSatiri&);
        const char* mesajda;
    } durumlar[] = {
        {"bad date", [](AktarimSatiri& r) { r.tarih = "31.02.2024"; }, "tarih"},
        {"missing date", [](AktarimSatiri& r) { r.tarih.clear(); }, "tarih"},
        {"bad meterage", [](AktarimSatiri& r) { r.metraj = "12,5m"; }, "metraj"},
        {"missing meterage", [](AktarimSatiri& r) { r.metraj.clear(); }, "metraj"},
        {"roll number not a number", [](AktarimSatiri& r) { r.topNo = "7a"; }, "top no"},
        {"machine number not a number", [](AktarimSatiri& r) { r.makNo = "x"; }, "makina"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        StokAktarimOrtami o(GetParam());
        if (!hazir())
            return;
        o.topEkle("VAR", 1);
        AktarimSatiri bozuk = OrnekAktarim("BOZUK");
        bozuk.sira = 3;
        d.boz(bozuk);
        try {
            StokGirisi(o.vt).al({OrnekAktarim("IYI1"), OrnekAktarim("IYI2"), bozuk});
            ADD_FAILURE() << "accepted";
        } catch (const VeriPaketiHatasi& h) {
            EXPECT_TRUE(h.mesaj().startsWith("3. kayıt (Barkod BOZUK)")) << h.mesaj().toStdString();
            EXPECT_TRUE(h.mesaj().contains(d.mesajda)) << h.mesaj().toStdString();
        }
        EXPECT_EQ(o.sayi(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, StokAktarimLehce, TumLehceler(), LehceAdi());

TEST(StokAktarim, FileRowsAreCheckedAgainstTransferWidthsAndOrderedById) {
    VeriPaketi p = StokAktarimDosyasi::paketle({OrnekAktarim("B1"), OrnekAktarim("B2")});
    std::swap(p.satirlar[0], p.satirlar[1]);
    QList<AktarimSatiri> satirlar = StokAktarimDosyasi::coz(p);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].barkod, "B1");
    EXPECT_EQ(satirlar[0].sira, 2) << "messages name the record's place in the file";

    // A hostile file declares wide fields; the transfer's own widths still hold.
    for (PaketAlani& a : p.alanlar)
        a.genislik = a.genislik ? 1000 : 0;
    p.satirlar[1]["Musteri"] = QString(86, u'x');
    try {
        StokAktarimDosyasi::coz(VeriPaketi::oku(p.yaz()));
        ADD_FAILURE() << "accepted";
    } catch (const VeriPaketiHatasi& h) {
        EXPECT_TRUE(h.mesaj().contains("2. kayıt: Musteri")) << h.mesaj().toStdString();
    }

    VeriPaketi yabanci;
    yabanci.alanlar = {{"Ad", "string", 20, {}}};
    EXPECT_THROW(StokAktarimDosyasi::coz(yabanci), VeriPaketiHatasi);
}

class StokCikisModeliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* musteriler[] = {"A", "B", "A", "C"};
        const char* tarihler[] = {"2024-03-05", "2024-03-05", "2024-03-06", "2024-03-07"};
        QList<StokSatiri> satirlar;
        for (int i = 0; i < 4; ++i) {
            StokSatiri s;
            s.id = 10 + i;
            s.setMetin(TopAlani::Musteri, musteriler[i]);
            s.setMetin(TopAlani::Tarih, tarihler[i]);
            s.setMetin(TopAlani::Data1, i % 2 ? "tek" : "cift");
            satirlar << s;
        }
        model.yukle(satirlar);
    }
    QList<qint64> secili() const { return model.seciliIdler(); }

    StokCikisModeli model{{"D1", "D2", "D3", "D4", "D5", "D6"}};
};

TEST_F(StokCikisModeliTest, SelectionsReplaceOrAddAndRemove) {
    model.tariheGoreSec(QDate(2024, 3, 5));
    EXPECT_EQ(secili(), (QList<qint64>{10, 11}));
    model.musteriyeGoreSec("A");
    EXPECT_EQ(secili(), (QList<qint64>{10, 12})) << "customer replaces the date selection";
    model.ekle(StokCikisModeli::Alan::Data1, "tek");
    EXPECT_EQ(secili(), (QList<qint64>{10, 11, 12, 13}));
    model.cikar(StokCikisModeli::Alan::Musteri, "A");
    EXPECT_EQ(secili(), (QList<qint64>{11, 13}));
    EXPECT_EQ(model.seciliSayisi(), 2);
}

TEST_F(StokCikisModeliTest, CheckBoxCellSelectsOneRowAndTints) {
    const QModelIndex hucre = model.index(2, StokCikisModeli::Sec);
    EXPECT_TRUE(model.flags(hucre) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.setData(hucre, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(hucre.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(hucre.data(kt::HamDegerRolu).toString(), "Y");
    EXPECT_TRUE(model.index(2, StokCikisModeli::Barkod).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.index(1, StokCikisModeli::Barkod).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(secili(), (QList<qint64>{12}));
    model.setData(hucre, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model.seciliSayisi(), 0);
    EXPECT_FALSE(
        model.setData(model.index(2, StokCikisModeli::Barkod), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.headerData(StokCikisModeli::Sec, Qt::Horizontal).toString(), "Seç");
    EXPECT_EQ(model.index(3, StokCikisModeli::Num).data().toInt(), 4);
    model.yukle({});
    EXPECT_EQ(model.headerData(StokCikisModeli::Sec, Qt::Horizontal).toString(), "X");
}

} // namespace
