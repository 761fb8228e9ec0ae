#include "core/admin/sifreozeti.h"

#include <gtest/gtest.h>

namespace {

TEST(SifreOzetiTest, HashesAreSaltedSelfDescribingAndVerifyOnlyTheirPassword) {
    const QString a = SifreOzeti::olustur("1234");
    const QString b = SifreOzeti::olustur("1234");
    EXPECT_NE(a, b); // a fresh salt each time
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2$%1$").arg(SifreOzeti::kYineleme)))
        << a.toStdString();
    EXPECT_TRUE(SifreOzeti::ozetMi(a));
    EXPECT_TRUE(SifreOzeti::dogrula("1234", a));
    EXPECT_TRUE(SifreOzeti::dogrula("1234", b));
    EXPECT_FALSE(SifreOzeti::dogrula("1235", a));
    EXPECT_FALSE(SifreOzeti::dogrula("1234 ", a));
    for (const char* bozuk : {"", "1234", "pbkdf2$x$AAAA$AAAA", "pbkdf2$10$$AAAA", "pbkdf2$10$AAAA",
                              "sha1$10$AAAA$AAAA", "pbkdf2$10$!!$AAAA"}) {
        EXPECT_FALSE(SifreOzeti::ozetMi(bozuk)) << bozuk;
        EXPECT_FALSE(SifreOzeti::dogrula(bozuk, bozuk)) << bozuk;
    }
}

// Hashes stored by earlier versions must keep verifying: these were made by
// Python's hashlib.pbkdf2_hmac, the first one is RFC 7914's PBKDF2 vector.
TEST(SifreOzetiTest, HashesMadeElsewhereVerify) {
    EXPECT_TRUE(SifreOzeti::dogrula(
        "passwd",
        QStringLiteral("pbkdf2$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=")));
    const QString saklanan = QStringLiteral(
        "pbkdf2$40000$MDEyMzQ1Njc4OWFiY2RlZg==$4vULibH+tAT1vxJLAuN8WnG3DMSADtgvbH8a5545gb4=");
    EXPECT_TRUE(SifreOzeti::dogrula(QStringLiteral("Şifre123"), saklanan));
    EXPECT_FALSE(SifreOzeti::dogrula(QStringLiteral("Sifre123"), saklanan));
}

} // namespace
