// The settings writer: every key it writes is read back into the same field,
// memory and file agree, and a file that cannot be written is reported.
#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "testortam.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

namespace A = AyarAlanlari;

class AyarYaziciTest : public ::testing::Test {
protected:
    // Reads the file afresh, so a check sees only what reached the disk.
    Ayarlar okunan() { return Ayarlar::oku(IniDosya(yol), klasor.yol()); }

    TestProgramKlasoru klasor;
    QString yol = klasor.dosya("KuponTakip.ini");
    Ayarlar bellek;
};

TEST_F(AyarYaziciTest, EveryKeyComesBackIntoItsField) {
    DosyaYazTest(yol, "; yorum\r\n[Etiket]\r\nBaslik=ESKI\r\n");
    AyarYazici y(bellek, yol);
    y.yaz(A::Gun, QStringLiteral("28.03.2024"));
    y.yaz(A::YAZKg, true);
    y.yaz(A::SabitEBaslik, true);
    y.yaz(A::BCiktiSayi, 4);
    y.yaz(A::KutularaKayit, true);
    y.yaz(A::DataGuncel, true);
    // The field helpers are numbered from 1 and land in arrays from 0, so Text(8) fills Text[7].
    for (int no = 1; no <= 8; ++no)
        y.yaz(A::Text(no), QStringLiteral("kutu %1").arg(no));
    for (int no = 1; no <= 9; ++no)
        y.yaz(A::Diz(no), QStringLiteral("Ş%1").arg(no));
    for (int no = 1; no <= 3; ++no)
        y.yaz(A::No_Sol_x(no), no + 1);
    for (int no = 1; no <= 6; ++no) {
        // No_Sol(no) gets 9 - no, so fields 1 to 6 hold 8 down to 3.
        y.yaz(A::No_Sol(no), 9 - no);
        y.yaz(A::Sol(no), QStringLiteral("Alan %1").arg(no));
    }
    ASSERT_TRUE(y.tamam());

    const Ayarlar d = okunan();
    // Each value is checked both in the record the writer updated and in one read from the file.
    for (const Ayarlar* a : {static_cast<const Ayarlar*>(&bellek), &d}) {
        SCOPED_TRACE(a == &bellek ? "memory" : "file");
        EXPECT_EQ(a->Gun, "28.03.2024");
        EXPECT_TRUE(a->YAZKg && a->SabitEBaslik && a->KutularaKayit && a->DataGuncel);
        EXPECT_EQ(a->BCiktiSayi, 4);
        EXPECT_EQ(a->Text[7], "kutu 8");
        EXPECT_EQ(a->Diz[8], "Ş9");
        EXPECT_EQ(a->No_Sol_x, (std::array<int, 3>{2, 3, 4}));
        EXPECT_EQ(a->No_Sol, (std::array<int, 6>{8, 7, 6, 5, 4, 3}));
        EXPECT_EQ(a->Sol[5], "Alan 6");
    }
    EXPECT_TRUE(DosyaIcerigi(yol).startsWith("; yorum\r\n[Etiket]\r\nBaslik=ESKI\r\n"));
}

// Over the whole key table: no key twice, and whatever the writer stores under
// a key (scrambled ones included) is read back into the same field.
TEST_F(AyarYaziciTest, EachKeyOfTheTableIsUniqueAndRoundTrips) {
    QSet<QString> anahtarlar;
    int sayi = 0;
    AyarYazici y(bellek, yol);
    // birlikte() is called before the writes and kaydet() after them, and kaydet()'s result is the
    // check that the file was stored.
    y.birlikte();
    A::herAlan([&](const auto& alan) {
        ++sayi;
        // Keys are lowercased before counting because file lookups ignore case, so two keys
        // differing only in case would clash.
        anahtarlar.insert(alan.bolum.toLower() + '/' + alan.anahtar.toLower());
        using T = std::decay_t<decltype(alan.varsayilan)>;
        if constexpr (std::is_same_v<T, QString>)
            y.yaz(alan, QStringLiteral("Ş%1").arg(sayi).left(alan.enBoy < 0 ? 9 : alan.enBoy));
        else if constexpr (std::is_same_v<T, bool>)
            y.yaz(alan, !alan.varsayilan);
        else
            y.yaz(alan, T(sayi + 100));
    });
    ASSERT_TRUE(y.kaydet());
    EXPECT_EQ(anahtarlar.size(), sayi);
    EXPECT_TRUE(okunan() == bellek);
    EXPECT_FALSE(bellek == Ayarlar()) << "every key written differs from its default";
    // The mail password is stored scrambled, so the raw file value differs from the field.
    EXPECT_NE(IniDosya(yol).deger(Bolum::Mail, A::MailSifre.anahtar), bellek.MailSifre);
}

TEST_F(AyarYaziciTest, UnwritableFileIsReportedAndMemoryStillFollows) {
    AyarYazici y(bellek, klasor.dosya("yok/klasor/KuponTakip.ini"));
    // The write fails because the folder does not exist, yet the field still changes in memory.
    EXPECT_FALSE(y.yaz(A::Text(3), QStringLiteral("P-17")));
    EXPECT_FALSE(y.tamam());
    EXPECT_EQ(bellek.Text[2], "P-17");
}

} // namespace
