// The default printer against a private CUPS server with two file-device
// queues: one colour (DeskJet driver), one monochrome (DYMO label driver).
#include "core/devices/cupsyazici.h"
#include "core/devices/etiketciktisi.h"
#include "ozelcups.h"
#include "testortam.h"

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

    TestProgramKlasoru klasor; // the refusal below is logged there
    EtiketCiktisi yazici;
    // No default chosen yet.
    EXPECT_EQ(yazici.VarsayilanYazici(), QString());

    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral("Renkli")));
    EXPECT_EQ(yazici.VarsayilanYazici(), QStringLiteral("Renkli"));
    EXPECT_EQ(yazici.GecerliYazici, QStringLiteral("Renkli")) << "raw jobs follow the default";
    EXPECT_EQ(yazici.VarsayilanYazici(true), QStringLiteral("Renkli  ==> Renklı"));

    ASSERT_TRUE(CupsYazici::varsayilanSec(QStringLiteral("Etiket")));
    EXPECT_EQ(yazici.VarsayilanYazici(true), QStringLiteral("Etiket  ==> Siyah Bayaz"));
    // Choosing the current default again is a success that changes nothing.
    EXPECT_TRUE(CupsYazici::varsayilanSec(yazici.VarsayilanYazici()));

    EXPECT_FALSE(CupsYazici::varsayilanSec(QStringLiteral("YokBoyle")));
    EXPECT_EQ(yazici.VarsayilanYazici(), QStringLiteral("Etiket"));
}
