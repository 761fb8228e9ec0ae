// The production report over the log and Stok, on a real SQLite file.
#include "core/db/islem.h"
#include "core/reports/uretimrapordeposu.h"
#include "core/reports/uretimraporlayici.h"
#include "core/station/istasyondeposu.h"
#include "core/station/uretimgunlugu.h"
#include "sevkraporortami.h"
#include "sorguplani.h"

#include <QSqlQuery>
#include <cmath>

namespace {

QDateTime an(const char* metin) {
    return QDateTime::fromString(QString::fromLatin1(metin), QStringLiteral("yyyy-MM-dd HH:mm"));
}

const Vardiyalar kUcVardiya = Vardiyalar::metinden("08:00,16:00,00:00");

TEST(Vardiyalar, AMomentFallsInTheShiftOfTheDayTheShiftStarted) {
    const struct {
        const char* vardiyalar;
        const char* an;
        const char* gun;
        int vardiya;
    } durumlar[] = {
        // Night shift from 16:00 to 08:00: both ends of midnight are its first day's.
        {"08:00,16:00", "2024-03-28 23:59", "2024-03-28", 1},
        {"08:00,16:00", "2024-03-29 00:01", "2024-03-28", 1},
        {"08:00,16:00", "2024-03-29 07:59", "2024-03-28", 1},
        {"08:00,16:00", "2024-03-29 08:00", "2024-03-29", 0},
        // A night shift from 00:00 starts a new day.
        {"08:00,16:00,00:00", "2024-03-28 23:59", "2024-03-28", 1},
        {"08:00,16:00,00:00", "2024-03-29 00:01", "2024-03-29", 2},
        {"08:00,16:00,00:00", "2024-03-29 08:00", "2024-03-29", 0},
        // Starts given in any order, the first one of the day after midnight.
        {"14:00,22:00,06:00", "2024-03-29 05:59", "2024-03-28", 1},
        {"14:00,22:00,06:00", "2024-03-29 06:00", "2024-03-29", 2},
        {"", "2024-03-29 00:00", "2024-03-29", 0},
    };
    for (const auto& d : durumlar) {
        const Vardiyalar v = Vardiyalar::metinden(QString::fromLatin1(d.vardiyalar));
        EXPECT_EQ(v.bul(an(d.an)),
                  (Vardiyalar::Yer{QDate::fromString(d.gun, Qt::ISODate), d.vardiya}))
            << d.vardiyalar << " " << d.an;
    }
    EXPECT_EQ(kUcVardiya.ad(1), "2. Vardiya (16:00-00:00)");
    EXPECT_EQ(Vardiyalar::metinden("08:00,16:00").ad(1), "2. Vardiya (16:00-08:00)");
    EXPECT_TRUE(Vardiyalar::gecerliMi("08:00, 16:00,00:00"));
    EXPECT_FALSE(Vardiyalar::gecerliMi("08:00,25:00"));
    EXPECT_FALSE(Vardiyalar::gecerliMi("08:00,"));
}

TEST(UretimDonemi, PeriodsSeenFromAWednesday) {
    const QDate carsamba(2024, 3, 27);
    const struct {
        UretimDonemi donem;
        QDate bas, bit;
    } durumlar[] = {
        {UretimDonemi::Bugun, carsamba, carsamba},
        {UretimDonemi::Dun, QDate(2024, 3, 26), QDate(2024, 3, 26)},
        {UretimDonemi::BuHafta, QDate(2024, 3, 25), carsamba},
        {UretimDonemi::GecenHafta, QDate(2024, 3, 18), QDate(2024, 3, 24)},
        {UretimDonemi::BuAy, QDate(2024, 3, 1), carsamba},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(UretimRaporlayici::aralik(d.donem, carsamba), std::pair(d.bas, d.bit))
            << int(d.donem);
    EXPECT_EQ(UretimRaporlayici::aralik(UretimDonemi::IkiTarih, carsamba, QDate(2024, 2, 9),
                                        QDate(2024, 1, 2)),
              std::pair(QDate(2024, 1, 2), QDate(2024, 2, 9)));
}

// Rolls of two machines over three days as the station records them, one
// deleted at the station, one shipped, and two rolls of the days before the
// log that are still in stock (a third was shipped and is gone).
class UretimRaporuTest : public SevkRaporOrtami {
protected:
    void SetUp() override {
        SevkRaporOrtami::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Before the log: only Stok.
        stokta(1, "Ali", "P1", 50, 10, an("2024-03-25 09:00"));
        stokta(2, "Veli", "P2", 30, 6, an("2024-03-25 17:00"));
        // The log begins on the 26th.
        kaydet(1, "Ali", "P1", 100, 20, an("2024-03-26 08:30"));
        kaydet(2, "Ali", "P1", 110.5, 21, an("2024-03-26 15:59"));
        kaydet(2, "Veli", "P2", 90, 18, an("2024-03-26 23:59"));
        kaydet(1, "Veli", "P2", 80, 16, an("2024-03-27 00:01"));
        silinen = kaydet(1, "Veli", "P2", 999, 99, an("2024-03-27 10:00"));
        const qint64 sevkEdilen = kaydet(2, "Ali", "P3", 70.2, 14, an("2024-03-27 16:00"));
        kaydet(1, "Ali", "P3", 60, 12, an("2024-03-28 07:00"));
        IstasyonDeposu(vt).topSil(silinen);
        vt.calistir("DELETE FROM Stok WHERE Id=?", {sevkEdilen});
    }

    StokKaydi top(int makina, const QString& musteri, const QString& parti, double metre, double kg,
                  const QDateTime& zaman) {
        StokKaydi k;
        k.metre = QString::number(metre, 'f', 2);
        k.topNo = QString::number(++topNo);
        k.musteri = musteri + QStringLiteral("  "); // as typed; the log trims
        k.barkod = QStringLiteral("B%1").arg(topNo);
        k.alanlar[0] = parti;
        k.makinaNo = makina;
        k.kg = QString::number(kg, 'f', 2);
        k.kim = QStringLiteral("Ayşe");
        k.tarih = zaman.date();
        k.saat = zaman.time();
        return k;
    }
    qint64 stokta(int makina, const QString& musteri, const QString& parti, double metre, double kg,
                  const QDateTime& zaman) {
        return IstasyonDeposu(vt).ekle(top(makina, musteri, parti, metre, kg, zaman));
    }
    qint64 kaydet(int makina, const QString& musteri, const QString& parti, double metre, double kg,
                  const QDateTime& zaman) {
        Islem islem(vt);
        const StokKaydi k = top(makina, musteri, parti, metre, kg, zaman);
        const qint64 id = IstasyonDeposu(vt).ekle(k);
        UretimGunlugu(vt).yaz(k, false);
        islem.commit();
        return id;
    }
    UretimRaporu rapor(UretimGruplama g, const char* bas, const char* bit,
                       const Vardiyalar& v = kUcVardiya) {
        return UretimRaporlayici(vt, v).hazirla(g, QDate::fromString(bas, Qt::ISODate),
                                                QDate::fromString(bit, Qt::ISODate));
    }

    int topNo = 0;
    qint64 silinen = 0;
};

struct Rakam {
    qint64 toplar;
    double metraj;
    double kg;
};

Rakam rakam(const UretimSatiri& s) {
    return {s.topSayisi, std::round(s.metraj * 100) / 100, std::round(s.kg * 100) / 100};
}

bool operator==(const Rakam& a, const Rakam& b) {
    return a.toplar == b.toplar && a.metraj == b.metraj && a.kg == b.kg;
}

void PrintTo(const Rakam& r, std::ostream* os) {
    *os << r.toplar << " rolls, " << r.metraj << " m, " << r.kg << " kg";
}

using UretimRaporuLehce = SevkRaporLehce<UretimRaporuTest>;

TEST_P(UretimRaporuLehce, EveryGroupingSumsToTheLogAndTheRollsBeforeIt) {
    // Independently: the log's live rows of the period plus Stok before the log.
    QSqlQuery q = vt.calistir(
        "select sum(n),sum(m),sum(k) from (select count(*) n,sum(Metraj) m,sum(Kg) k from Uretim "
        "where Silindi=0 union all select count(*),sum(Metraj),sum(Kg) from Stok where "
        "Tarih<'2024-03-26') x");
    ASSERT_TRUE(q.next());
    const Rakam beklenen{q.value(0).toLongLong(), std::round(q.value(1).toDouble() * 100) / 100,
                         std::round(q.value(2).toDouble() * 100) / 100};
    ASSERT_EQ(beklenen, (Rakam{8, 590.7, 117})) << "the deleted roll is left out";
    for (const UretimGruplama g :
         {UretimGruplama::Makina, UretimGruplama::Gun, UretimGruplama::Vardiya,
          UretimGruplama::Musteri, UretimGruplama::Parti}) {
        const UretimRaporu r = rapor(g, "2024-03-25", "2024-03-28");
        EXPECT_EQ(rakam(r.toplam()), beklenen) << int(g);
        EXPECT_TRUE(r.stoktanSayildi);
        // Rolls before the log were in use: its first day may lack some.
        EXPECT_EQ(r.tamGun, QDate(2024, 3, 27));
        EXPECT_TRUE(r.tamlikNotu().contains("27.03.2024")) << r.tamlikNotu().toStdString();
    }
}

TEST_P(UretimRaporuLehce, RowsPerDayAndKey) {
    const auto satirlar = [](const UretimRaporu& r) {
        QStringList l;
        for (const UretimSatiri& s : r.satirlar)
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(s.gun.toString("dd"), s.anahtar)
                     .arg(s.topSayisi)
                     .arg(s.metraj)
                     .arg(s.ilk.toString("dd HH:mm"), s.son.toString("dd HH:mm"));
        return l;
    };
    EXPECT_EQ(satirlar(rapor(UretimGruplama::Makina, "2024-03-26", "2024-03-27")),
              (QStringList{"26|1|1|100|26 08:30|26 08:30", "26|2|2|200.5|26 15:59|26 23:59",
                           "27|1|1|80|27 00:01|27 00:01", "27|2|1|70.2|27 16:00|27 16:00"}));
    EXPECT_EQ(satirlar(rapor(UretimGruplama::Musteri, "2024-03-26", "2024-03-26")),
              (QStringList{"26|Ali|2|210.5|26 08:30|26 15:59", "26|Veli|1|90|26 23:59|26 23:59"}));
    // With a night shift from 16:00 the rolls up to 08:00 of the 28th are the 27th's.
    const Vardiyalar iki = Vardiyalar::metinden("08:00,16:00");
    EXPECT_EQ(satirlar(rapor(UretimGruplama::Vardiya, "2024-03-27", "2024-03-27", iki)),
              (QStringList{"27|2. Vardiya (16:00-08:00)|2|130.2|27 16:00|28 07:00"}));
    EXPECT_EQ(satirlar(rapor(UretimGruplama::Vardiya, "2024-03-26", "2024-03-26", iki)),
              (QStringList{"26|1. Vardiya (08:00-16:00)|2|210.5|26 08:30|26 15:59",
                           "26|2. Vardiya (16:00-08:00)|2|170|26 23:59|27 00:01"}));
    const UretimRaporu gun = rapor(UretimGruplama::Gun, "2024-03-26", "2024-03-28");
    EXPECT_EQ(satirlar(gun),
              (QStringList{"26||3|300.5|26 08:30|26 23:59", "27||2|150.2|27 00:01|27 16:00",
                           "28||1|60|28 07:00|28 07:00"}));
    EXPECT_FALSE(gun.stoktanSayildi) << "the period lies within the log";
}

TEST_P(UretimRaporuLehce, WithoutALogTheRollsInStockAreCounted) {
    vt.calistir("DELETE FROM Uretim");
    const UretimRaporu r = rapor(UretimGruplama::Makina, "2024-03-25", "2024-03-28");
    EXPECT_FALSE(r.tamGun);
    EXPECT_TRUE(r.tamlikNotu().contains("Üretim kaydı henüz yok"));
    // In stock: the two rolls before the log and five of the logged ones.
    EXPECT_EQ(rakam(r.toplam()), (Rakam{7, 520.5, 103}));
}

INSTANTIATE_TEST_SUITE_P(, UretimRaporuLehce, TumLehceler(), LehceAdi());

// The report's and the log's statements find their rows through an index; the
// report reads its index alone (a year of rolls is a million of them).
TEST_F(UretimRaporuTest, TheStatementsSearchAnIndex) {
    QVariantList sinirlar;
    for (const QString& s : kUcVardiya.siraliSinirlar())
        sinirlar << s;
    const QVariantList donem = sinirlar + QVariantList{"2024-03-01", "2024-03-31"};
    const struct {
        QString sql;
        QVariantList degerler;
        bool tekIndeks; // the plan names one covering index and no table
    } durumlar[] = {
        {UretimRaporDeposu::gunlukSorgusu(UretimGruplama::Makina, kUcVardiya), donem, true},
        {UretimRaporDeposu::gunlukSorgusu(UretimGruplama::Gun, kUcVardiya), donem, true},
        {UretimRaporDeposu::gunlukSorgusu(UretimGruplama::Vardiya, kUcVardiya), donem, true},
        {UretimRaporDeposu::gunlukSorgusu(UretimGruplama::Musteri, kUcVardiya), donem, true},
        {UretimRaporDeposu::gunlukSorgusu(UretimGruplama::Parti, kUcVardiya), donem, true},
        {UretimRaporDeposu::stokSorgusu(UretimGruplama::Musteri, kUcVardiya),
         donem + QVariantList{"2024-03-26"}, false},
        {"select count(*) From Stok where Tarih<?", {"2024-03-26"}, false},
        {"select count(*) From Sevk where Tarih<?", {"2024-03-26"}, false},
        {"UPDATE Uretim SET Silindi=1 WHERE Silindi=0 AND Barkod=?", {"B1"}, false},
        {"select Metraj From Uretim where Barkod=? AND Silindi=0 ORDER BY Id desc", {"B1"}, false},
    };
    for (const auto& d : durumlar) {
        const QStringList plan = SorguPlani(vt, d.sql, d.degerler);
        EXPECT_TRUE(IndeksleArar(plan)) << d.sql.toStdString() << "\n"
                                        << plan.join('\n').toStdString();
        if (d.tekIndeks) {
            EXPECT_TRUE(plan.join('\n').contains("COVERING INDEX ix_Uretim_Tarih"))
                << plan.join('\n').toStdString();
        }
    }
    EXPECT_TRUE(TekGirisOkur(vt, "select min(Tarih) From Uretim", {}));
}

} // namespace
