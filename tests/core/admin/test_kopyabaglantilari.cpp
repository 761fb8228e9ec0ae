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

TEST_F(KopyaBaglantilariTest, SqliteModeOpensTheServerBesideTheOpenFile) {
    ASSERT_TRUE(acik.sqliteAc(klasor.dosya("KuponTakip.db")));
    {
        KopyaBaglantilari b(baglam, ortam);
        EXPECT_FALSE(b.ac(&mesaj));
        EXPECT_EQ(mesaj, AyarKaydi::udlYokMesaji(baglam));
        EXPECT_EQ(ortam.acilis, 0);
    }
    DosyaYazTest(baglam.klasorler().baglantiDosyasi(), "[oledb]\r\n");
    ortam.acilir = false;
    {
        KopyaBaglantilari b(baglam, ortam);
        EXPECT_FALSE(b.ac(&mesaj));
        EXPECT_EQ(mesaj, "BAGLANAMADI");
    }
    ortam.acilir = true;
    KopyaBaglantilari b(baglam, ortam);
    ASSERT_TRUE(b.ac(&mesaj)) << mesaj.toStdString();
    EXPECT_EQ(&b.yerel(), &acik);
    EXPECT_NE(&b.sunucu(), &acik);
    b.sunucu().calistir("CREATE TABLE SunucuIsareti(x)");
    EXPECT_FALSE(isaretli(acik, "SunucuIsareti"));
}

TEST_F(KopyaBaglantilariTest, ServerModeOpensThisStationsOwnFile) {
    ASSERT_TRUE(acik.sqliteAc(ortam.sunucuDosyasi));
    baglam.sqliteModu = false;
    KopyaBaglantilari b(baglam, ortam);
    ASSERT_TRUE(b.ac(&mesaj)) << mesaj.toStdString();
    EXPECT_EQ(&b.sunucu(), &acik);
    EXPECT_EQ(ortam.acilis, 0);
    EXPECT_EQ(b.yerel().baglanti().databaseName(),
              baglam.klasorler().veritabaniDosyasi(baglam.programKlasoru));
}

TEST_F(KopyaBaglantilariTest, AnEndThatCannotBeOpenedIsNamed) {
    baglam.veritabani = nullptr;
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(&mesaj));
    EXPECT_EQ(mesaj, "VERİTABANI AÇILAMADI");

    // Server mode with this station's file a folder.
    baglam.veritabani = &acik;
    baglam.sqliteModu = false;
    ASSERT_TRUE(QDir().mkpath(baglam.klasorler().veritabaniDosyasi(baglam.programKlasoru)));
    EXPECT_FALSE(KopyaBaglantilari(baglam, ortam).ac(&mesaj));
    EXPECT_TRUE(mesaj.startsWith("VERİTABANI AÇILAMADI\r")) << mesaj.toStdString();
    EXPECT_GT(mesaj.size(), QString("VERİTABANI AÇILAMADI\r").size());
}

} // namespace
