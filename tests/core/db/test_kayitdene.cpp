// The failure path of a database action: logged, a red notice with a short
// reason, the action's caller told. Checked once here for every screen.
#include "core/db/kayitdene.h"
#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "testortam.h"

#include <QColor>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KayitDeneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        vt.calistir(Sema::yavaTablosu());
    }

    QByteArray log() const {
        return DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()));
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_F(KayitDeneTest, ActionThatGoesThroughTellsNothing) {
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    EXPECT_TRUE(kt::KayitDene([&] { vt.calistir("Insert into Yava(Ad,Kod) Values('a','1')"); }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bildirim.count(), 0);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(KayitDeneTest, FailureIsLoggedAndShownWithAShortReason) {
    vt.calistir("Insert into Yava(Ad,Kod) Values('a','1')");
    const struct {
        const char* ad;
        std::function<void()> eylem;
        const char* neden;
        const char* logda; // part of the database's own message
    } durumlar[] = {
        {"duplicate", [&] { vt.calistir("Insert into Yava(Ad,Kod) Values('b','1')"); },
         "BU KAYIT ZATEN VAR", "UNIQUE"},
        {"broken statement", [&] { vt.calistir("Select Yok From Yava"); }, "VERİTABANI HATASI",
         "Yok"},
        {"closed",
         [&] {
             Veritabani kapali;
             kapali.calistir("Select 1");
         },
         "VERİTABANINA BAĞLANILAMIYOR", "not open"},
        {"query timeout",
         [] {
             const QSqlError e("[FreeTDS][SQL Server]Query timeout expired", {},
                               QSqlError::StatementError);
             throw VeritabaniHatasi(e.text().toStdString(),
                                    Veritabani::hataTuru(e, Veritabani::Lehce::SqlServer,
                                                         OdbcDeyimi::ZamanAsimiDurumu));
         },
         "VERİTABANI ZAMANINDA YANIT VERMEDİ. TEKRAR DENEYİN", "Query timeout expired"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
        EXPECT_FALSE(kt::KayitDene(d.eylem));
        ASSERT_TRUE(bildirim.count() == 1 || bildirim.wait(2000));
        const QList<QVariant> b = bildirim.first();
        EXPECT_EQ(b.at(0).toString(), "KAYIT YAPILAMADI");
        EXPECT_EQ(b.at(1).toString(), QString::fromUtf8(d.neden));
        EXPECT_EQ(b.at(2).value<QColor>(), QColor(Qt::red));
        EXPECT_TRUE(log().contains(d.logda)) << log().toStdString();
    }
}

} // namespace
