// The default printer against a private CUPS server with two file-device
// queues: one colour (DeskJet driver), one monochrome (DYMO label driver).
#include "core/devices/etiketciktisi.h"
#include "ozelcups.h"

#include <gtest/gtest.h>

TEST(VarsayilanYaziciCups, VarsayilanDegisirVeRenkBilgisiDogru) {
    OzelCups cups;
    QString hata;
    if (!cups.Baslat(hata)) {
        GTEST_SKIP() << hata.toStdString();
    }
    if (!cups.KuyrukEkle(QStringLiteral("Renkli"),
                         QStringLiteral("drv:///sample.drv/deskjet.ppd")) ||
        !cups.KuyrukEkle(QStringLiteral("Etiket"), QStringLiteral("drv:///sample.drv/dymo.ppd"))) {
        GTEST_SKIP() << "the sample CUPS drivers are not available";
    }

    EtiketCiktisi yazici;
    // No default chosen yet.
    EXPECT_EQ(yazici.VarsayilanYazici(), QString());

    ASSERT_TRUE(yazici.VarsayilanYaziciYap(QStringLiteral("Renkli")));
    EXPECT_EQ(yazici.VarsayilanYazici(), QStringLiteral("Renkli"));
    EXPECT_EQ(yazici.GecerliYazici, QStringLiteral("Renkli")) << "raw jobs follow the default";
    EXPECT_EQ(yazici.VarsayilanYazici(true), QStringLiteral("Renkli  ==> Renklı"));

    ASSERT_TRUE(yazici.VarsayilanYaziciYap(QStringLiteral("Etiket")));
    EXPECT_EQ(yazici.VarsayilanYazici(true), QStringLiteral("Etiket  ==> Siyah Bayaz"));
    // Choosing the current default again is a success that changes nothing.
    EXPECT_TRUE(yazici.VarsayilanYaziciYap(yazici.VarsayilanYazici()));

    EXPECT_FALSE(yazici.VarsayilanYaziciYap(QStringLiteral("YokBoyle")));
    EXPECT_EQ(yazici.VarsayilanYazici(), QStringLiteral("Etiket"));
}
