#include "core/shipment/kuponkurali.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct KuponDurumu {
    std::array<int, 4> k;
    double metraj;
    int kupon;
};

TEST(KuponHesapla, BoundsDecideInTheirFixedOrder) {
    const KuponDurumu durumlar[] = {
        // default bounds
        {{1, 2, 3, 4}, 0.5, 0},
        {{1, 2, 3, 4}, 1.0, 1}, // exactly K1 counts one coupon
        {{1, 2, 3, 4}, 2.0, 1},
        {{1, 2, 3, 4}, 2.01, 2},
        {{1, 2, 3, 4}, 3.0, 2},
        {{1, 2, 3, 4}, 3.5, 3},
        {{1, 2, 3, 4}, 4.0, 3},
        {{1, 2, 3, 4}, 4.01, 4},
        {{1, 2, 3, 4}, 85.3, 4},
        {{1, 2, 3, 4}, 0.0, 0},
        // plant bounds
        {{25, 50, 75, 100}, 24.99, 0},
        {{25, 50, 75, 100}, 25.0, 1},
        {{25, 50, 75, 100}, 50.0, 1},
        {{25, 50, 75, 100}, 50.01, 2},
        {{25, 50, 75, 100}, 75.0, 2},
        {{25, 50, 75, 100}, 80.0, 3},
        {{25, 50, 75, 100}, 100.0, 3},
        {{25, 50, 75, 100}, 100.5, 4},
        {{25, 50, 75, 100}, 150.0, 4},
        // compared unrounded: a hair over a bound is over it
        {{25, 50, 75, 100}, 50.000001, 2},
        {{25, 50, 75, 100}, 24.999999, 0},
        // K2 = K3: two coupons never occur
        {{10, 20, 20, 30}, 20.0, 1},
        {{10, 20, 20, 30}, 20.5, 3},
        // bounds that do not ascend
        {{10, 5, 20, 30}, 8.0, 0},
        {{10, 5, 20, 30}, 12.0, 2},
        {{10, 5, 20, 30}, 31.0, 4},
    };
    for (const KuponDurumu& d : durumlar) {
        EXPECT_EQ(KuponHesapla(d.metraj, d.k[0], d.k[1], d.k[2], d.k[3]), d.kupon)
            << d.metraj << " m with " << d.k[0] << "," << d.k[1] << "," << d.k[2] << "," << d.k[3];
    }
}

TEST(KuponEtiketi, ShowsTheBoundsWithFourBlanksAfterTheColon) {
    EXPECT_EQ(KuponEtiketi::kupon1(25, 50), "Kupon 1 :    25 < X <= 50");
    EXPECT_EQ(KuponEtiketi::kupon2(50, 75), "Kupon 2 :    50 < X <= 75");
    EXPECT_EQ(KuponEtiketi::kupon3(75, 100), "Kupon 3 :    75 < X <= 100");
}

} // namespace
