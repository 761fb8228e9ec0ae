/*
 * Builds the same export table on each call: five headers, three body rows whose cells mix text,
 * doubles, qlonglong, int, a null QVariant, an empty QString and NaN, and a five-cell footer.
 */
#include "ornektablo.h"

#include <limits>

kt::DisaAktarimTablosu DusmancaTablo() {
    kt::DisaAktarimTablosu tablo;
    tablo.basliklar = {QStringLiteral("Barkod"), QStringLiteral("Desen <b>"),
                       QStringLiteral("Metraj"), QStringLiteral("Adet"), QStringLiteral("Not")};
    // Each row has five cells, one per header.
    tablo.satirlar = {
        {QStringLiteral("<script>alert(1)</script>"), QStringLiteral("İıŞşĞğÜüÖöÇç"), 12.5, 3,
         QVariant()},
        {QStringLiteral("Tom & \"Jerry\" 'x' &amp;"), QStringLiteral("=1+1"), -0.125,
         qlonglong(1234567890123), QString()},
        {QStringLiteral("iki\nsatır"), QString(), 1e20, int(-7),
         std::numeric_limits<double>::quiet_NaN()},
    };
    tablo.altBilgi = {QStringLiteral("Toplam :"), QVariant(), 1234.5678, QStringLiteral("3 Adet"),
                      QVariant()};
    return tablo;
}
