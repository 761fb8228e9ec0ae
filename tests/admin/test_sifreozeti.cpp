#include "admin/sifreozeti.h"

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

} // namespace
