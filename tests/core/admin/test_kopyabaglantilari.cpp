// Which connections the copy to the server uses in each mode, and what the
// operator reads when one cannot be opened.
#include "core/admin/ayarkaydi.h"
#include "core/admin/kopyabaglantilari.h"
#include "core/admin/yonetimortami.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A second SQLite file stands in for the server.
class SunucuOrtami : public YonetimOrtami {
public:
    bool sunucuyaGec(QString*) override { return false; }
    bool sunucuAc(Veritabani& vt, QString* mesaj) override {
        ++acilis;
        if (!acilir) {
            *mesaj = "BAGLANAMADI";
            return false;
        }
        return vt.sqliteAc(sunucuDosyasi, mesaj);
    }
    void udlYok() override {}
    SqliteGecisi sqliteyeGec(bool) override { return {}; }
    bool yedekAl(QString*) override { return true; }
    void sesCal(const QString&) override {}
    bool internetVar() override { return false; }
    void surumDenetle(std::function<void(const QString&)>) override {}
    void tumVerileriSilVeKapat() override {}
    void yardimSayfalariniKur() override {}

    QString sunucuDosyasi;
    bool acilir = true;
    int acilis = 0;
};

class KopyaBaglantilariTest : public ::testing::Test {
protected:
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = "KuponTakip";
        baglam.veritabaniKlasoru = klasor.yol();
        baglam.veritabani = &acik;
        ortam.sunucuDosyasi = klasor.dosya("sunucu.db");
    }
    // Marks a file's connection by a table only it holds.
    static bool isaretli(const Veritabani& vt, const char* tablo) {
        return vt.baglanti().tables().contains(tablo);
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    Veritabani acik;
    SunucuOrtami ortam;
    QString mesaj;
};

// Both ends are connections of their own, on the copy's thread, never the
// program's.
TEST_F(KopyaBaglantilariTest, SqliteModeOpensTheOpenFileAgainAndTheServer) {
    ASSERT_TRUE(acik.sqliteAc(baglam.veritabaniDosyasi()));
    Veritabani yerel;
    Veritabani sunucu;
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj));
    EXPECT_EQ(mesaj, AyarKaydi::udlYokMesaji(baglam));
    EXPECT_EQ(ortam.acilis, 0);
    DosyaYazTest(baglam.klasorler().baglantiDosyasi(), "[oledb]\r\n");
    ortam.acilir = false;
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj));
    EXPECT_EQ(mesaj, "BAGLANAMADI");
    ortam.acilir = true;
    ASSERT_TRUE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj)) << mesaj.toStdString();
    EXPECT_EQ(yerel.baglanti().databaseName(), baglam.veritabaniDosyasi());
    EXPECT_NE(yerel.baglanti().connectionName(), acik.baglanti().connectionName());
    sunucu.calistir("CREATE TABLE SunucuIsareti(x)");
    EXPECT_FALSE(isaretli(acik, "SunucuIsareti"));
    EXPECT_FALSE(isaretli(yerel, "SunucuIsareti"));
}

TEST_F(KopyaBaglantilariTest, ServerModeOpensThisStationsOwnFileAndTheServerAgain) {
    ASSERT_TRUE(acik.sqliteAc(ortam.sunucuDosyasi));
    baglam.sqliteModu = false;
    Veritabani yerel;
    Veritabani sunucu;
    ASSERT_TRUE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj)) << mesaj.toStdString();
    EXPECT_EQ(ortam.acilis, 1);
    EXPECT_EQ(sunucu.baglanti().databaseName(), ortam.sunucuDosyasi);
    EXPECT_EQ(yerel.baglanti().databaseName(),
              baglam.klasorler().veritabaniDosyasi(baglam.programKlasoru));
}

TEST_F(KopyaBaglantilariTest, AnEndThatCannotBeOpenedIsNamed) {
    Veritabani yerel;
    Veritabani sunucu;
    baglam.veritabani = nullptr;
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj));
    EXPECT_EQ(mesaj, "VERİTABANI AÇILAMADI");

    // Server mode with this station's file a folder.
    baglam.veritabani = &acik;
    baglam.sqliteModu = false;
    ASSERT_TRUE(QDir().mkpath(baglam.klasorler().veritabaniDosyasi(baglam.programKlasoru)));
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, &mesaj));
    EXPECT_TRUE(mesaj.startsWith("VERİTABANI AÇILAMADI\r")) << mesaj.toStdString();
    EXPECT_GT(mesaj.size(), QString("VERİTABANI AÇILAMADI\r").size());
    EXPECT_EQ(ortam.acilis, 0);
}

} // namespace
