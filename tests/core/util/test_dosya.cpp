#include "core/util/bildirim.h"
#include "core/util/dosya.h"
#include "core/util/hatalog.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kt;

namespace {

bool SaltOkunur(const QString& yol) {
    // The owner bits: the "user" bits tell what the current user may do, and root may write
    // anything.
    return !(QFile::permissions(yol) &
             (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

void SaltOkunurYap(const QString& yol) {
    QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

QStringList Satirlar(const QString& yol) {
    return QString::fromUtf8(DosyaIcerigi(yol)).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(Dosya, KlasorAcUstKlasorVarsaOlusturur) {
    TestProgramKlasoru pk;
    EXPECT_TRUE(KlasorAc(pk.dosya("Log")));
    EXPECT_TRUE(QFileInfo(pk.dosya("Log")).isDir());
    EXPECT_TRUE(KlasorAc(pk.dosya("Log"), true));
    EXPECT_FALSE(KlasorAc(pk.dosya("yok/alt")));
    EXPECT_FALSE(QFileInfo::exists(pk.dosya("yok")));
}

TEST(Dosya, KlasorSilDosyalariSilerAltKlasorlerKalir) {
    TestProgramKlasoru pk;
    DosyaYazTest(pk.dosya("agac/a.txt"), "a");
    DosyaYazTest(pk.dosya("agac/.gizli"), "g");
    DosyaYazTest(pk.dosya("agac/alt/b.txt"), "b");
    DosyaYazTest(pk.dosya("agac/alt/derin/c.txt"), "c");
    SaltOkunurYap(pk.dosya("agac/alt/b.txt"));

    KlasorSil(pk.dosya("agac"), true);
    EXPECT_TRUE(QDir(pk.dosya("agac/alt/derin")).exists());
    for (const char* dosya :
         {"agac/a.txt", "agac/.gizli", "agac/alt/b.txt", "agac/alt/derin/c.txt"})
        EXPECT_FALSE(QFileInfo::exists(pk.dosya(dosya))) << dosya;

    DosyaYazTest(pk.dosya("duz/a.txt"), "a");
    KlasorSil(pk.dosya("duz"), false);
    EXPECT_TRUE(QDir(pk.dosya("duz")).isEmpty());
    KlasorSil(pk.dosya("duz"), true);
    EXPECT_FALSE(QFileInfo::exists(pk.dosya("duz")));
}

TEST(Dosya, DosyaKopyalaHedefiDegistirir) {
    TestProgramKlasoru pk;
    QSignalSpy bildirimler(&Bildirim::merkez(), &Bildirim::bildirimIstendi);
    DosyaYazTest(pk.dosya("kaynak.zvos"), "yeni etiket");
    DosyaYazTest(pk.dosya("Label/hedef.zvos"), "eski etiket, daha uzun olan");
    SaltOkunurYap(pk.dosya("Label/hedef.zvos"));

    EXPECT_TRUE(DosyaKopyala(pk.dosya("kaynak.zvos"), pk.dosya("Label/hedef.zvos")));
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Label/hedef.zvos")), "yeni etiket");
    EXPECT_EQ(DosyaIcerigi(pk.dosya("kaynak.zvos")), "yeni etiket");
    // No temporary file is left beside the destination.
    EXPECT_EQ(QDir(pk.dosya("Label")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"hedef.zvos"});
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirimler.count(), 0);
}

TEST(Dosya, DosyaKopyalaKaynakYoksaBildirir) {
    TestProgramKlasoru pk;
    QSignalSpy bildirimler(&Bildirim::merkez(), &Bildirim::bildirimIstendi);
    DosyaYazTest(pk.dosya("hedef.txt"), "dokunulmaz");

    EXPECT_FALSE(DosyaKopyala(pk.dosya("yok.txt"), pk.dosya("hedef.txt")));
    EXPECT_EQ(DosyaIcerigi(pk.dosya("hedef.txt")), "dokunulmaz");
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirimler.count(), 1);
    const QList<QVariant> b = bildirimler.first();
    EXPECT_EQ(b[0].toString(), "DOSYA YOK");
    EXPECT_EQ(b[1].toString(), "DOSYA BULUNAMADI");
    EXPECT_EQ(b[2].value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(b[3].toInt(), 10);
    // A failed copy leaves its trace in the error log, naming the file.
    EXPECT_TRUE(QString::fromUtf8(DosyaIcerigi(HataLogDosyasi(pk.yol(), QDate::currentDate())))
                    .contains(pk.dosya("yok.txt")));

    // A folder is no source either.
    EXPECT_FALSE(DosyaKopyala(pk.yol(), pk.dosya("hedef.txt")));
    KuyruktakileriTeslimEt();
    EXPECT_EQ(bildirimler.count(), 2);
}

TEST(Dosya, DosyaKopyalaHedefKlasoruYoksaBasarisiz) {
    TestProgramKlasoru pk;
    DosyaYazTest(pk.dosya("kaynak.txt"), "x");
    EXPECT_FALSE(DosyaKopyala(pk.dosya("kaynak.txt"), pk.dosya("yok/hedef.txt")));
    EXPECT_FALSE(QFileInfo::exists(pk.dosya("yok")));
}

TEST(Dosya, DosyalariYerlestirTeslimDosyalariniTasir) {
    TestProgramKlasoru pk;
    DosyaYazTest(pk.dosya("KuponTakip.chm"), "yeni yardim");
    DosyaYazTest(pk.dosya("KuponTakip.hmxz"), "yeni proje");
    DosyaYazTest(pk.dosya("KuponTakip.zvos"), "yeni etiket");
    DosyaYazTest(pk.dosya("Baska.chm"), "baska");
    DosyaYazTest(pk.dosya("Help/KuponTakip.chm"), "eski yardim");

    DosyalariYerlestir(pk.yol(), "KuponTakip");
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Help/KuponTakip.chm")), "yeni yardim");
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Help/KuponTakip.hmxz")), "yeni proje");
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Label/KuponTakip.zvos")), "yeni etiket");
    for (const char* teslim : {"KuponTakip.chm", "KuponTakip.hmxz", "KuponTakip.zvos"})
        EXPECT_FALSE(QFileInfo::exists(pk.dosya(teslim))) << teslim;
    EXPECT_TRUE(QFileInfo::exists(pk.dosya("Baska.chm")));
    EXPECT_FALSE(QFileInfo::exists(pk.dosya("Help/Baska.chm")));
}

TEST(Dosya, DosyalariYerlestirDegisenEtiketinEskisiniTarihliSaklar) {
    TestProgramKlasoru pk;
    DosyaYazTest(pk.dosya("Label/KuponTakip.zvos"), "fabrikada duzeltilmis");
    DosyaYazTest(pk.dosya("KuponTakip.zvos"), "yeni etiket");
    DosyalariYerlestir(pk.yol(), "KuponTakip");
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Label/KuponTakip.zvos")), "yeni etiket");
    const QStringList saklanan =
        QDir(pk.dosya("Label")).entryList({"KuponTakip_*.zvos"}, QDir::Files);
    ASSERT_EQ(saklanan.size(), 1) << saklanan.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^KuponTakip_\\d{4}-\\d{2}-\\d{2}_\\d{6}\\.zvos$")
                    .match(saklanan[0])
                    .hasMatch())
        << saklanan[0].toStdString();
    EXPECT_EQ(DosyaIcerigi(pk.dosya("Label/" + saklanan[0])), "fabrikada duzeltilmis");

    // The same template delivered again leaves no second copy.
    DosyaYazTest(pk.dosya("KuponTakip.zvos"), "yeni etiket");
    DosyalariYerlestir(pk.yol(), "KuponTakip");
    EXPECT_EQ(QDir(pk.dosya("Label")).entryList({"KuponTakip_*.zvos"}, QDir::Files).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pk.dosya("KuponTakip.zvos")));
}

TEST(Dosya, IsaretDosyasiYazTarihVeDortSatir) {
    TestProgramKlasoru pk;
    const QString yol = pk.dosya("kurulum.isaret");
    DosyaYazTest(yol, "eski\nicerik\nuzun uzun uzun uzun uzun uzun uzun uzun uzun uzun\n\n\n\n");

    const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(IsaretDosyasiYaz(yol, true));
    const QStringList satirlar = Satirlar(yol);
    ASSERT_EQ(satirlar.size(), 5);
    const QDateTime yazildi = QDateTime::fromString(satirlar[0], "dd.MM.yyyy hh:mm:ss");
    ASSERT_TRUE(yazildi.isValid()) << satirlar[0].toStdString();
    EXPECT_GE(yazildi, once);
    EXPECT_LE(yazildi, QDateTime::currentDateTime());
    EXPECT_TRUE(SaltOkunur(yol));

    // A protected marker is replaced all the same.
    ASSERT_TRUE(IsaretDosyasiYaz(yol, false));
    EXPECT_EQ(Satirlar(yol).size(), 5);
    EXPECT_FALSE(SaltOkunur(yol));
}

TEST(Dosya, YolParcala) {
    struct Durum {
        QString yol;
        QString klasor;
        QString ad;
    };
    const Durum tablo[] = {{"C:\\Kupon\\Label\\etiket.zvos", "C:\\Kupon\\Label", "etiket.zvos"},
                           {"/opt/kupon/Log/Error_24_03.log", "/opt/kupon/Log", "Error_24_03.log"},
                           {"a/b\\c.txt", "a/b", "c.txt"},
                           {"a\\b/c.txt", "a\\b", "c.txt"},
                           {"klasor/", "klasor", ""},
                           {"dosya.txt", "", ""},
                           {"", "", ""}};
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.yol.toStdString());
        EXPECT_EQ(YolParcala(d.yol, u'D'), d.klasor);
        EXPECT_EQ(YolParcala(d.yol, u'F'), d.ad);
        EXPECT_EQ(YolParcala(d.yol, u'f'), d.ad);
    }
    EXPECT_EQ(YolParcala("a/b", u'X'), "");
}

TEST(Dosya, DosyaAdiGecerli) {
    struct Durum {
        QString yol;
        bool gecerli;
    };
    const Durum tablo[] = {
        {"/tmp/rapor.xls", true}, {"C:\\Raporlar\\rapor.xls", true},   {"/tmp/", false},
        {"/tmp/   ", false},      {"C:\\Raporlar\\ra:por.xls", false}, {"rapor.xls", false}};
    for (const Durum& d : tablo)
        EXPECT_EQ(DosyaAdiGecerli(d.yol), d.gecerli) << d.yol.toStdString();
}
