// The stock lists' read and their roll columns: the SQLite library's own read
// must show every roll exactly as the Qt SQL read does.
#include "core/db/sqlitedeyimi.h"
#include "core/db/sqlitetutamagi.h"
#include "core/db/veritabani.h"
#include "core/stock/aktarimtablomodeli.h"
#include "core/stock/stokcikismodeli.h"
#include "core/stock/stoksorgusu.h"
#include "core/stock/stoktablomodeli.h"
#include "testortam.h"

#include <gtest/gtest.h>

namespace {

constexpr TopAlani Alanlar[] = {
    TopAlani::Barkod, TopAlani::TopNo, TopAlani::Metraj, TopAlani::Kg,    TopAlani::Musteri,
    TopAlani::Islem,  TopAlani::Tarih, TopAlani::Data1,  TopAlani::Data2, TopAlani::Data3,
    TopAlani::Data4,  TopAlani::Data5, TopAlani::Data6,  TopAlani::Saat,  TopAlani::MakNo};

class StokOkumaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db"))); }
    void top(const QVariantList& degerler) {
        vt.calistir("INSERT INTO Stok (Barkod,TopNo,Metraj,Kg,Musteri,Islem,Tarih,Data1,Data6,"
                    "Saat,MakNo) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                    degerler);
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_F(StokOkumaTest, LibraryReadGivesWhatQtSqlReads) {
    // Values of every storage class the columns' affinities leave as they are.
    top({"1000000001", 7, 1200.5, 3.2, "AYŞE TEKSTİL", "D-12", "2024-03-05", "Kırmızı", "ğüşiöç",
         "10:11:12", 2});
    top({"  B  ", 7.5, "12,5m", QVariant(), "", QVariant(), 20240305, "", "x", 12.25, "x"});
    top({QVariant(), 1e20, 1.005, -0.0, "a'b", "İ", "2024-02-30", "0.1", "", QVariant(), 1.5});
    top({"1000000004", "abc", 1e-7, 99999999.999, "Bora", "", "05.03.2024", "", "", "", 3});

    QList<StokSatiri> beklenen;
    QSqlQuery q = vt.calistir(StokSorgusu::deyim(" order by Id desc"));
    while (q.next())
        beklenen << StokSorgusu::oku(q);
    const QList<StokSatiri> okunan = StokSorgusu::hepsi(vt, "Id desc");
    ASSERT_EQ(okunan.size(), 4);
    ASSERT_EQ(beklenen.size(), 4);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(okunan[r].id, beklenen[r].id);
        EXPECT_EQ(okunan[r].metraj, beklenen[r].metraj);
        EXPECT_EQ(okunan[r].kg, beklenen[r].kg);
        for (TopAlani a : Alanlar)
            EXPECT_EQ(okunan[r].metin(a), beklenen[r].metin(a)) << int(a);
    }
    // Spot checks that the comparison above compares something.
    EXPECT_EQ(okunan[3].musteri(), "AYŞE TEKSTİL");
    EXPECT_EQ(okunan[3].metin(TopAlani::Metraj), "1200.50");
    EXPECT_EQ(okunan[3].metin(TopAlani::Data6), "ğüşiöç");
    EXPECT_EQ(okunan[2].metin(TopAlani::TopNo), "7.5");
    EXPECT_EQ(okunan[2].metraj, 0.0) << "a text that is no number reads as 0";
    EXPECT_EQ(okunan[1].metin(TopAlani::TopNo), "1e+20");
    EXPECT_EQ(okunan[1].barkod(), "");
}

TEST_F(StokOkumaTest, LibraryReadReportsAFailureAsADatabaseError) {
    sqlite3* db = SqliteTutamagi(vt);
    ASSERT_NE(db, nullptr);
    try {
        SqliteDeyimi d(db, "select Yok From Stok");
        FAIL() << "no error";
    } catch (const VeritabaniHatasi& h) {
        EXPECT_NE(std::string(h.what()).find("Yok"), std::string::npos) << h.what();
    }
    vt.calistir("DROP TABLE Stok");
    EXPECT_THROW(StokSorgusu::hepsi(vt, "Id"), VeritabaniHatasi);
}

TEST(TopSutunlari, StoredDatesShowAsDayMonthYearOthersAsTheyAre) {
    const struct {
        const char* saklanan;
        const char* gosterilen;
    } durumlar[] = {
        {"2024-03-05", "05.03.2024"},
        {"2024-12-31", "31.12.2024"},
        {"2024-02-29", "29.02.2024"},
        {"2023-02-29", "2023-02-29"},
        {"2024-13-01", "2024-13-01"},
        {"05.03.2024", "05.03.2024"},
        {"", ""},
        {"20240305", "20240305"},
        {"2024-3-5", "2024-3-5"},
        {"2024-03-0x", "2024-03-0x"},
        {"abcd-ef-gh", "abcd-ef-gh"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TopSutunlari::tarihMetni(d.saklanan), d.gosterilen) << d.saklanan;
}

TEST(TopSutunlari, TheThreeStockGridsShowOneRollByTheirOwnColumns) {
    StokSatiri r;
    r.id = 42;
    r.metraj = 1200.5;
    r.kg = 3.2;
    r.setMetin(TopAlani::Barkod, "1000000001");
    r.setMetin(TopAlani::TopNo, "10");
    r.setMetin(TopAlani::Metraj, "1200.50");
    r.setMetin(TopAlani::Kg, "3.20");
    r.setMetin(TopAlani::Musteri, "Müşteri & Oğlu");
    r.setMetin(TopAlani::Tarih, "2024-03-05");
    r.setMetin(TopAlani::Data1, "Kırmızı");
    r.setMetin(TopAlani::MakNo, "3");
    const std::array<QString, 6> d{"D1", "D2", "D3", "D4", "D5", "D6"};

    StokTabloModeli liste(d);
    liste.setKayitlar({r});
    EXPECT_EQ(liste.headerData(StokTabloModeli::Musteri, Qt::Horizontal).toString(), "Musteri");
    EXPECT_EQ(liste.index(0, StokTabloModeli::Id).data().toLongLong(), 42);
    EXPECT_EQ(liste.index(0, StokTabloModeli::Metraj).data().toString(), "1200.50");
    EXPECT_EQ(liste.index(0, StokTabloModeli::Metraj).data(kt::HamDegerRolu).toDouble(), 1200.5);
    EXPECT_EQ(liste.index(0, StokTabloModeli::Tarih).data().toString(), "05.03.2024");
    EXPECT_EQ(liste.index(0, StokTabloModeli::Tarih).data(kt::HamDegerRolu).toString(),
              "2024-03-05");
    EXPECT_EQ(liste.index(0, StokTabloModeli::Data1).data().toString(), "Kırmızı");

    StokCikisModeli cikis(d);
    cikis.yukle({r});
    EXPECT_EQ(cikis.headerData(StokCikisModeli::Kg, Qt::Horizontal).toString(), "Kg.");
    EXPECT_EQ(cikis.index(0, StokCikisModeli::Musteri).data().toString(), "Müşteri & Oğlu");
    EXPECT_EQ(cikis.index(0, StokCikisModeli::MakNo).data().toString(), "3");
    EXPECT_EQ(cikis.index(0, StokCikisModeli::Tarih).data().toString(), "05.03.2024");
    // The roll number sorts as a number in both stock grids.
    for (const QAbstractItemModel* m :
         {static_cast<QAbstractItemModel*>(&liste), static_cast<QAbstractItemModel*>(&cikis)}) {
        const int sutun = m == &liste ? int(StokTabloModeli::TopNo) : int(StokCikisModeli::TopNo);
        EXPECT_EQ(m->index(0, sutun).data(kt::HamDegerRolu).typeId(), QMetaType::LongLong);
    }

    AktarimTabloModeli aktarim(d);
    EXPECT_EQ(aktarim.columnCount(), StokCikisModeli::Saat);
    for (int s = AktarimTabloModeli::Barkod; s <= AktarimTabloModeli::Saat; ++s)
        EXPECT_EQ(aktarim.headerData(s, Qt::Horizontal), cikis.headerData(s + 1, Qt::Horizontal));
}

} // namespace
