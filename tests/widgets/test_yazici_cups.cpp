// The default printer against a private CUPS server with two file-device
// queues: one colour (DeskJet driver), one monochrome (DYMO label driver).
#include "ozelcups.h"
#include "util/yazici.h"

#include <gtest/gtest.h>

TEST(VarsayilanYaziciCups, VarsayilanDegisirGirdiVeRenkBilgisiDogru) {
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

    // No default chosen yet.
    EXPECT_EQ(kt::VarsayilanYazici(false, false), QString());

    // A whole "name,driver,port" entry is accepted; only the name counts.
    ASSERT_TRUE(kt::VarsayilanYaziciYap(QStringLiteral("Renkli,winspool,Ne00:")));
    EXPECT_EQ(kt::VarsayilanYazici(true, false), QStringLiteral("Renkli"));
    EXPECT_EQ(kt::VarsayilanYazici(true, true), QStringLiteral("Renkli  ==> Renklı"));
    const QStringList parcalar = kt::VarsayilanYazici(false, false).split(QLatin1Char(','));
    ASSERT_EQ(parcalar.size(), 3) << kt::VarsayilanYazici(false, false).toStdString();
    EXPECT_EQ(parcalar.at(0), QStringLiteral("Renkli"));
    EXPECT_EQ(parcalar.at(1), QStringLiteral("HP DeskJet Series"));
    EXPECT_EQ(parcalar.at(2), QStringLiteral("file:///dev/null"));

    ASSERT_TRUE(kt::VarsayilanYaziciYap(QStringLiteral("Etiket")));
    EXPECT_EQ(kt::VarsayilanYazici(true, true), QStringLiteral("Etiket  ==> Siyah Bayaz"));
    // Choosing the current default again is a success that changes nothing.
    EXPECT_TRUE(kt::VarsayilanYaziciYap(kt::VarsayilanYazici(false, false)));

    EXPECT_FALSE(kt::VarsayilanYaziciYap(QStringLiteral("YokBoyle,winspool,Ne00:")));
    EXPECT_EQ(kt::VarsayilanYazici(true, false), QStringLiteral("Etiket"));
}
