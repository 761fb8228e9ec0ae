#include "core/util/ipucutablosu.h"
#include "qtyazdir.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kt;

// Every code finds its own hint in any letter case, and no two buttons share
// one: a code typed twice or a hint pasted twice shows up here.
TEST(IpucuTablosu, HerKodunKendiIpucuVar) {
    const QStringList kodlar = IpucuKodlari();
    ASSERT_FALSE(kodlar.isEmpty());
    QSet<QString> kodSet;
    QSet<QString> ipuclari;
    for (const QString& kod : kodlar) {
        SCOPED_TRACE(kod.toStdString());
        EXPECT_FALSE(kodSet.contains(kod.toUpper())) << "code listed twice";
        kodSet.insert(kod.toUpper());
        const Ipucu ipucu = IpucuBul(kod);
        EXPECT_FALSE(ipucu.baslik.trimmed().isEmpty());
        ASSERT_EQ(ipucu.notlar.size(), 1);
        EXPECT_FALSE(ipucu.notlar.first().trimmed().isEmpty());
        const QString metin = ipucu.baslik + u'\n' + ipucu.notlar.first();
        EXPECT_FALSE(ipuclari.contains(metin)) << "hint shared with another code";
        ipuclari.insert(metin);
        EXPECT_EQ(IpucuBul(kod.toLower()).baslik, ipucu.baslik);
    }
}

TEST(IpucuTablosu, BilinmeyenKodBosDoner) {
    for (const QString& kod : {QString("XYZ"), QString(""), QString("KAPAT2"), QString(" K")}) {
        const Ipucu ipucu = IpucuBul(kod);
        EXPECT_TRUE(ipucu.baslik.isEmpty()) << kod.toStdString();
        EXPECT_TRUE(ipucu.notlar.isEmpty()) << kod.toStdString();
    }
}
