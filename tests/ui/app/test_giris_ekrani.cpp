// The login on the main window offscreen, on a real SQLite file.
#include "acilisortami.h"
#include "core/admin/kullanicideposu.h"
#include "core/admin/sifreozeti.h"
#include "core/db/veritabani.h"
#include "core/util/hatalog.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/sifredegisimpenceresi.h"
#include "ui/app/anapencere.h"
#include "ui/app/girisdenetleyici.h"
#include "ui/app/tasiyicipencere.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kDugmeler[] = {"btnAdmin", "btnPlanlama", "btnSevkiyat", "btnRaporlama",
                                 "btnMetreMakina"};

class GirisEkraniTest : public ::testing::Test {
protected:
    void SetUp() override {
        AcilisiCalistir(acilis);
        form = std::make_unique<AnaPencere>(acilis, &anaEkran);
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("giris.db")));
        giris = new GirisDenetleyici(*form, vt, baglam);
        giris->setSonlandirma([this] { ++sonlandirma; });
    }

    template <typename T> T* bul(const char* ad) { return form->findChild<T*>(QLatin1String(ad)); }

    void yaz(const QString& sifre) {
        bul<QLineEdit>("edtSifre")->setText(sifre);
        QTest::mouseClick(bul<QPushButton>("btnTamam"), Qt::LeftButton);
    }

    QList<bool> acik() {
        QList<bool> l;
        for (const char* ad : kDugmeler)
            l << bul<QPushButton>(ad)->isEnabled();
        return l;
    }

    TestProgramKlasoru klasor;
    TasiyiciPencere anaEkran;
    ProgramAcilisi acilis;
    UygulamaBaglami& baglam = acilis.baglam();
    std::unique_ptr<AnaPencere> form;
    Veritabani vt;
    GirisDenetleyici* giris = nullptr;
    int sonlandirma = 0;
};

TEST_F(GirisEkraniTest, ACounterThatCannotBeReadDoesNotUndoTheLogin) {
    KullaniciDeposu(vt).kaydet("Ali", "1234", {true, false, true, false, true});
    baglam.siradakiSevkNo = 7;
    vt.calistir("ALTER TABLE Sevk RENAME TO SevkEski");
    yaz("1234");
    EXPECT_EQ(acik(), (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), "Ali");
    EXPECT_TRUE(bul<QLineEdit>("edtSifre")->text().isEmpty());
    EXPECT_EQ(baglam.kullaniciAdi, "Ali");
    EXPECT_EQ(baglam.siradakiSevkNo, 7) << "the counter keeps its value";
    EXPECT_TRUE(
        DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate())).contains("Sevk"));
}

TEST_F(GirisEkraniTest, RightsEnableExactlyTheAllowedButtonsAndLogoutDisablesThem) {
    KullaniciDeposu depo(vt);
    depo.kaydet("Ali", "1234", {true, false, true, false, true});
    depo.kaydet("Can", "55", {false, true, false, true, false});

    yaz("1234");
    EXPECT_EQ(acik(), (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), "Ali");
    EXPECT_TRUE(bul<QLineEdit>("edtSifre")->text().isEmpty());
    EXPECT_EQ(baglam.kullaniciAdi, "Ali");

    // The window shown again after a screen offers "LOG OUT", which only logs out.
    form->hide();
    form->show();
    ASSERT_EQ(bul<QPushButton>("btnTamam")->text(), "LOG OUT");
    yaz("55");
    EXPECT_EQ(acik(), (QList<bool>{false, false, false, false, false}));
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), QStringLiteral("GIRIŞ ŞİFRENİZİ GİRİNİZ..."));
    EXPECT_EQ(bul<QPushButton>("btnTamam")->text(), "&Tamam");
    EXPECT_EQ(baglam.kullaniciAdi, "Ali"); // keeps its last value

    yaz("55");
    EXPECT_EQ(acik(), (QList<bool>{false, true, false, true, false}));
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), "Can");
}

// The button offers "LOG OUT" by the login state, whatever the label reads.
TEST_F(GirisEkraniTest, LogoutIsOfferedByTheStateNotByTheLabelText) {
    KullaniciDeposu(vt).kaydet(QStringLiteral("GIRIŞCI"), "77", {true, true, true, true, true});
    EXPECT_EQ(form->girisDurumu(), AnaPencere::GirisDurumu::Bos);
    yaz("77");
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), QStringLiteral("GIRIŞCI"));
    EXPECT_EQ(form->girisDurumu(), AnaPencere::GirisDurumu::Girdi);
    EXPECT_EQ(bul<QPushButton>("btnTamam")->text(), "&Tamam");
    form->hide();
    form->show();
    EXPECT_EQ(form->girisDurumu(), AnaPencere::GirisDurumu::CikisSunuluyor);
    EXPECT_EQ(bul<QPushButton>("btnTamam")->text(), "LOG OUT");
    yaz("x");
    EXPECT_EQ(form->girisDurumu(), AnaPencere::GirisDurumu::Bos);
    EXPECT_EQ(acik(), (QList<bool>{false, false, false, false, false}));
}

// Whatever the password-change box takes, the login box takes whole.
TEST_F(GirisEkraniTest, APasswordAsLongAsTheChangeBoxTakesLogsIn) {
    KullaniciDeposu depo(vt);
    depo.kaydet("Ali", "1234", {true, true, true, true, true});
    const QString uzun = "abcdefghijklmnopqrstu";
    SifreDegisimPenceresi degis({"Ali", {}});
    QTest::keyClicks(degis.findChild<QLineEdit*>("edtYeniSifre"), uzun);
    degis.findChild<QPushButton*>("btnKayit")->click();
    const std::optional<QString> yeni = degis.sonuc();
    ASSERT_TRUE(yeni.has_value());
    ASSERT_GT(yeni->size(), 10) << "longer than the login box once took";
    ASSERT_EQ(depo.sifreDegistir("Ali", *yeni), KullaniciDeposu::SifreSonucu::Degisti);

    QTest::keyClicks(bul<QLineEdit>("edtSifre"), uzun);
    QTest::mouseClick(bul<QPushButton>("btnTamam"), Qt::LeftButton);
    EXPECT_EQ(baglam.kullaniciAdi, "Ali");
    EXPECT_EQ(acik(), (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(giris->durBildirimi(), nullptr);
}

TEST_F(GirisEkraniTest, WrongPasswordsShowStopAndTheThirdEndsTheProgram) {
    KullaniciDeposu(vt).kaydet("Ali", "1234", {true, true, true, true, true});
    yaz("1");
    // The box deletes itself when it closes: watch it through a guarded pointer.
    ZamanliBildirim* dur = giris->durBildirimi();
    ASSERT_NE(dur, nullptr);
    const QPointer<QWidget> kutu = dur->pencere();
    ASSERT_NE(kutu.data(), nullptr);
    EXPECT_TRUE(kutu->isVisible());
    EXPECT_EQ(kutu->windowTitle(), "STOP");
    EXPECT_EQ(kutu->findChild<QLabel*>("lblMesaj")->text(), "YANLIS ŞIFRE");
    EXPECT_EQ(kutu->pos(), QPoint(10, 50));
    EXPECT_TRUE(bul<QLineEdit>("edtSifre")->text().isEmpty());
    EXPECT_EQ(acik(), (QList<bool>{false, false, false, false, false}));
    // Modal: nothing is typed behind it until it has gone, yet the call returned.
    EXPECT_EQ(QApplication::activeModalWidget(), kutu.data());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !dur->gorunurMu(); }, GirisDenetleyici::kDurSuresiMs + 2000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    yaz("2");
    yaz("1234");
    EXPECT_EQ(sonlandirma, 0);
    EXPECT_EQ(acik(), (QList<bool>{true, true, true, true, true}));
    form->hide();
    form->show();
    yaz("x"); // logs out: not a login attempt
    yaz("3");
    EXPECT_EQ(sonlandirma, 1);
}

TEST_F(GirisEkraniTest, MasterEntryTurnsTheLabelRed) {
    baglam.ayarlar.MasterKod = SifreOzeti::olustur("87654321");
    yaz("87654321");
    const QLabel* etiket = bul<QLabel>("lblGiris");
    EXPECT_EQ(etiket->text(), "Master");
    EXPECT_EQ(etiket->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(acik(), (QList<bool>{true, true, true, true, true}));
}

TEST_F(GirisEkraniTest, EmptyDatabaseOffersTheFirstUserWithEveryRight) {
    ASSERT_TRUE(
        ModalPencereIle([&] { giris->ilkKullaniciyiSor(); },
                        [](QWidget* w) {
                            w->findChild<QLineEdit*>("edtAd")->setText("Patron");
                            w->findChild<QLineEdit*>("edtSifre")->setText("gizli1");
                            w->findChild<QLineEdit*>("edtTekrar")->setText("gizli2");
                            w->findChild<QPushButton*>("btnKayit")->click(); // refused: stays open
                            EXPECT_TRUE(w->isVisible());
                            w->findChild<QLineEdit*>("edtTekrar")->setText("gizli1");
                            w->findChild<QPushButton*>("btnKayit")->click();
                        },
                        "IlkKullaniciPenceresi"));
    KullaniciDeposu depo(vt);
    ASSERT_EQ(depo.liste().size(), 1);
    EXPECT_EQ(depo.liste()[0].ad, "Patron");
    EXPECT_EQ(depo.liste()[0].yetkiler, (Yetkiler{true, true, true, true, true}));

    // With a user present nothing is offered any more.
    EXPECT_FALSE(ModalPencereIle([&] { giris->ilkKullaniciyiSor(); }, [](QWidget*) {}));

    yaz("gizli1");
    EXPECT_EQ(acik(), (QList<bool>{true, true, true, true, true}));
}

// The first user's password takes as many characters as the login box, twelve,
// and no more: typed longer it is kept at twelve, and those twelve log in.
TEST_F(GirisEkraniTest, FirstUsersPasswordIsCutAtTwelveCharacters) {
    ASSERT_TRUE(ModalPencereIle([&] { giris->ilkKullaniciyiSor(); },
                                [](QWidget* w) {
                                    w->findChild<QLineEdit*>("edtAd")->setText("Patron");
                                    for (const char* ad : {"edtSifre", "edtTekrar"})
                                        QTest::keyClicks(w->findChild<QLineEdit*>(ad),
                                                         "abcdefghijklmnop");
                                    w->findChild<QPushButton*>("btnKayit")->click();
                                },
                                "IlkKullaniciPenceresi"));
    KullaniciDeposu depo(vt);
    ASSERT_EQ(depo.liste().size(), 1);
    EXPECT_TRUE(depo.sifreyleBul("abcdefghijkl").has_value());
    EXPECT_FALSE(depo.sifreyleBul("abcdefghijklm").has_value());
    yaz("abcdefghijkl");
    EXPECT_EQ(acik(), (QList<bool>{true, true, true, true, true}));
}

} // namespace
