#include "core/app/veritabaniacici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/pgservisdosyasi.h"
#include "postgresqlortami.h"
#include "testortam.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(PgServisDosyasi, ReadsItsServiceOnlyAndRefusesAPasswordInIt) {
    TestProgramKlasoru klasor;
    const QString yol = PgServisDosyasi::servisDosyasi(klasor.yol());
    DosyaYazTest(yol, "# plant\n[baska]\nhost=x\ndbname=y\nuser=z\n"
                      "[KuponTakip]\nhost = db.fabrika.local\nport=5433\n"
                      "dbname=kupon takip\nuser=ist'asyon\n");
    const PgServisDosyasi d = PgServisDosyasi::oku(yol, "kupontakip");
    ASSERT_TRUE(d.gecerliMi()) << d.hata().toStdString();
    EXPECT_EQ(d.baglantiSecenekleri(),
              "host='db.fabrika.local' port='5433' dbname='kupon takip' user='ist\\'asyon'");

    const struct {
        const char* icerik;
        const char* hata;
    } durumlar[] = {
        {"[Baska]\ndbname=a\nuser=b\n", "bölümü yok"},
        {"[KuponTakip]\nhost=a\nuser=b\n", "dbname ve user"},
        {"[KuponTakip]\ndbname=a\nuser=b\npassword=gizli\n", "şifre bu dosyaya yazılmamalı"},
    };
    for (const auto& d : durumlar) {
        DosyaYazTest(yol, d.icerik);
        const PgServisDosyasi r = PgServisDosyasi::oku(yol, "KuponTakip");
        EXPECT_TRUE(r.hata().contains(QString::fromUtf8(d.hata))) << r.hata().toStdString();
    }
    EXPECT_FALSE(PgServisDosyasi::oku(klasor.dosya("yok.conf"), "KuponTakip").gecerliMi());
}

// libpq ignores a password file others may read; so does the program, and says why.
TEST(PgServisDosyasi, APasswordFileOthersMayReadIsNotUsed) {
    TestProgramKlasoru klasor;
    const QString yol = PgServisDosyasi::servisDosyasi(klasor.yol());
    DosyaYazTest(yol, "[KuponTakip]\ndbname=a\nuser=b\n");
    const QString sifreler = PgServisDosyasi::sifreDosyasi(klasor.yol());
    DosyaYazTest(sifreler, "*:*:a:b:gizli\n");
    const PgServisDosyasi d = PgServisDosyasi::oku(yol, "KuponTakip");
    QFile::setPermissions(sifreler, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QString hata;
    EXPECT_FALSE(d.baglantiSecenekleri(sifreler, {}, &hata).contains("passfile"));
    EXPECT_TRUE(hata.contains("0600")) << hata.toStdString();
    QFile::setPermissions(sifreler, QFile::ReadOwner | QFile::WriteOwner);
    hata.clear();
    EXPECT_TRUE(d.baglantiSecenekleri(sifreler, {}, &hata).endsWith("passfile='" + sifreler + "'"));
    EXPECT_TRUE(hata.isEmpty());
}

// "Bağlantıyı Dene" against the private server: what failed, in Turkish.
TEST(PgServisDosyasi, TheConnectionTestNamesWhatFailed) {
    if (PostgreSqlOrtami::klasor().isEmpty())
        GTEST_SKIP() << PostgreSqlOrtami::kAtlamaNedeni;
    TestProgramKlasoru klasor;
    UygulamaBaglami b;
    b.programKlasoru = klasor.yol();
    b.programAdi = "KuponTakip";
    b.postgreSqlModu = true;
    const QString soket = PostgreSqlOrtami::klasor();
    const QString db = PostgreSqlOrtami::veritabaniAdi();
    const struct {
        QString servis;
        const char* beklenen; // empty: connected
    } durumlar[] = {
        {"host=" + soket + "\ndbname=" + db + "\nuser=kupontakip\n", ""},
        {"host=" + soket + "\ndbname=yok_boyle_db\nuser=kupontakip\n", "veritabanı yok"},
        {"host=" + soket + "\ndbname=" + db + "\nuser=yok_boyle_kullanici\n", "kullanıcı yok"},
        {"host=" + klasor.dosya("soket_yok") + "\ndbname=" + db + "\nuser=kupontakip\n",
         "reddetti"},
        {"host=yok.invalid\ndbname=" + db + "\nuser=kupontakip\n", "Sunucu adı bulunamadı"},
    };
    for (const auto& d : durumlar) {
        DosyaYazTest(PgServisDosyasi::servisDosyasi(klasor.yol()),
                     ("[KuponTakip]\n" + d.servis).toUtf8());
        const QString hata = VeritabaniAcici::baglantiyiDene(b);
        if (*d.beklenen == '\0')
            EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        else
            EXPECT_TRUE(hata.contains(QString::fromUtf8(d.beklenen))) << hata.toStdString();
    }
    // A wrong password as libpq words it (the private server trusts its socket).
    EXPECT_TRUE(PgServisDosyasi::baglantiHatasiNedeni(
                    "FATAL:  password authentication failed for user \"istasyon\"")
                    .contains("Şifre yanlış"));
}

} // namespace
