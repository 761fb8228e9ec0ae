#include "acilisortami.h"
#include "core/admin/kullanicideposu.h"
#include "core/app/durummetinleri.h"
#include "core/config/inidosya.h"
#include "core/db/kayitisareti.h"
#include "core/util/dosya.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/app/anapencere.h"
#include "ui/app/tasiyicipencere.h"
#include "ui/app/uygulama.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class AnaFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No database file yet: the first start's missing-file notice must not hold the test up.
        AcilisiCalistir(acilis);
        form = std::make_unique<AnaPencere>(acilis, &anaEkran);
    }

    template <typename T> T* bul(const char* ad) { return form->findChild<T*>(QLatin1String(ad)); }

    // Clicks the button and returns the caption of the modal screen that opened.
    QString acilanEkran(const std::function<void()>& tikla) {
        QString baslik;
        EXPECT_TRUE(ModalPencereIle(
            tikla,
            [&](QWidget* w) {
                baslik = w->windowTitle();
                static_cast<QDialog*>(w)->accept();
            },
            "QDialog"));
        return baslik;
    }

    TestProgramKlasoru klasor;
    TasiyiciPencere anaEkran;
    ProgramAcilisi acilis;
    UygulamaBaglami& baglam = acilis.baglam();
    std::unique_ptr<AnaPencere> form;
};

TEST_F(AnaFormTest, CreationPreparesTheFolderAndShowsTheLoggedOutState) {
    EXPECT_TRUE(QFileInfo(klasor.dosya("Label")).isDir());
    EXPECT_TRUE(QFile::exists(klasor.dosya("temp/Voskar.cfg")));
    EXPECT_TRUE(QFile::exists(klasor.dosya("Help/index.html")));
    EXPECT_EQ(form->durumPaneli(3), DurumMetni::yerel());
    EXPECT_EQ(form->durumPaneli(2), "Veri Tabanı :");
    EXPECT_TRUE(form->durumPaneli(4).contains(" Ver : " KT_FILE_VERSION));
    EXPECT_EQ(bul<QLabel>("lblGiris")->text(), QStringLiteral("GIRIŞ ŞİFRENİZİ GİRİNİZ..."));
    EXPECT_EQ(bul<QLabel>("lblUrunSatiri")->text(), "KuponTakip   [ Ver: " KT_FILE_VERSION " ] ");
    for (const char* ad :
         {"btnMetreMakina", "btnPlanlama", "btnSevkiyat", "btnRaporlama", "btnAdmin"})
        EXPECT_FALSE(bul<QPushButton>(ad)->isEnabled()) << ad;
    EXPECT_TRUE(bul<QPushButton>("btnKapat")->isEnabled());
    EXPECT_EQ(bul<QLineEdit>("edtSifre")->maxLength(), KullaniciDeposu::kSifreEnCok);
    EXPECT_EQ(bul<QLineEdit>("edtSifre")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(bul<QPushButton>("btnKapat")->toolTip().contains("PROGRAMDAN CIKIŞ YAP"));
}

TEST_F(AnaFormTest, MainButtonsOpenTheirScreensAsSettingsSay) {
    const struct {
        const char* dugme;
        bool sevkiyatci;
        bool fasoncu;
        const char* baslik;
    } durumlar[] = {
        {"btnMetreMakina", false, false, "Katlama Makina Programi"},
        {"btnMetreMakina", true, false, "GELEN DATALARI STOKA AL"},
        {"btnPlanlama", false, false, "Müsteri Tanimlama Formu"},
        {"btnSevkiyat", false, false, "Sevkiyat"},
        {"btnSevkiyat", false, true, "FASONCU SEVKIYATI"},
        {"btnAdmin", false, false, "Genel Ayar"},
    };
    for (const auto& d : durumlar) {
        baglam.ayarlar.Sevkiyatci = d.sevkiyatci;
        baglam.ayarlar.Fasoncu = d.fasoncu;
        auto* dugme = bul<QPushButton>(d.dugme);
        dugme->setEnabled(true);
        EXPECT_EQ(acilanEkran([&] { dugme->click(); }), QString::fromUtf8(d.baslik)) << d.dugme;
        EXPECT_FALSE(form->isHidden()) << "main window is shown again";
    }
}

TEST_F(AnaFormTest, ReportMenuHasItsFiveEntries) {
    QMenu* menu = form->raporMenusu();
    EXPECT_EQ(menu->title(), "Rapor");
    QStringList girisler;
    for (QAction* a : menu->actions())
        girisler << a->text();
    EXPECT_EQ(girisler, (QStringList{"Sevk Rapor", "Stok Rapor", "Cari Hesap", "Top Sorgula",
                                     "Üretim Raporu"}));
    EXPECT_EQ(acilanEkran([&] { menu->actions().at(0)->trigger(); }), "Sevkiyat Raporu");
    EXPECT_EQ(acilanEkran([&] { menu->actions().at(1)->trigger(); }), "STOK DURUMU");
    EXPECT_EQ(acilanEkran([&] { menu->actions().at(2)->trigger(); }), "CARI HESAP");
    EXPECT_EQ(acilanEkran([&] { menu->actions().at(3)->trigger(); }), "Top Sorgula");
    EXPECT_EQ(acilanEkran([&] { menu->actions().at(4)->trigger(); }), "Üretim Raporu");
}

// The support tool runs while the window waits minimised and keeps serving its
// events; it comes back when the tool ends, and at once when the tool cannot start.
TEST_F(AnaFormTest, TheSupportToolRunsWithoutHoldingTheWindow) {
    const QString bitti = klasor.dosya("bitti");
    baglam.ayarlar.DestekProgrami = klasor.dosya("destek.sh");
    DosyaYazTest(baglam.ayarlar.DestekProgrami,
                 // Ends by itself after 30 s, so that a click that waits for it fails
                 // the test instead of holding it.
                 QStringLiteral("#!/bin/sh\ni=0\nwhile [ ! -e '%1' ] && [ $i -lt 600 ]; do\n"
                                "  sleep 0.05; i=$((i+1))\ndone\n")
                     .arg(bitti)
                     .toUtf8());
    QFile::setPermissions(baglam.ayarlar.DestekProgrami,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    form->show();
    bul<QPushButton>("btnUzakMasaustu")->click();
    EXPECT_TRUE(form->isMinimized()) << "the click returns while the tool runs";
    bool zamanlayiciCalisti = false;
    QTimer::singleShot(0, form.get(), [&] { zamanlayiciCalisti = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return zamanlayiciCalisti; }, 5000));
    EXPECT_TRUE(form->isMinimized());
    DosyaYazTest(bitti, "1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isMinimized(); }, 10000));

    QFile::setPermissions(baglam.ayarlar.DestekProgrami, QFile::ReadOwner | QFile::WriteOwner);
    bul<QPushButton>("btnUzakMasaustu")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isMinimized(); }, 10000));
}

TEST_F(AnaFormTest, EnterInThePasswordBoxAsksForLoginOnlyWithAPassword) {
    QStringList istekler;
    QObject::connect(form.get(), &AnaPencere::girisIstendi,
                     [&](const QString& s) { istekler << s; });
    auto* sifre = bul<QLineEdit>("edtSifre");
    QTest::keyClick(sifre, Qt::Key_Return);
    sifre->setText("12'34");
    QTest::keyClick(sifre, Qt::Key_Return);
    EXPECT_EQ(istekler, QStringList{"12'34"});
}

// A screen that fails in an event handler, as a faulty screen would. A plain
// event: Qt skips its own clean-up when an exception leaves an input event's
// handling, which the leak check would report as ours.
class HataliEkran : public QWidget {
protected:
    void customEvent(QEvent*) override {
        throw std::runtime_error("ekran hatası: Stok tablosu bulunamadı");
    }
};

TEST_F(AnaFormTest, AnExceptionInAScreenIsLoggedAndTheProgramGoesOn) {
    auto* uygulama = qobject_cast<Uygulama*>(qApp);
    ASSERT_NE(uygulama, nullptr);
    uygulama->setBaglam(&baglam);
    ASSERT_TRUE(KayitIsareti(klasor.yol()).yaz());

    HataliEkran ekran;
    ekran.resize(100, 100);
    ekran.show();
    for (int i = 0; i < 2; ++i) {
        QEvent olay(QEvent::User);
        QCoreApplication::sendEvent(&ekran, &olay);
    }
    uygulama->setBaglam(nullptr);

    QDir log(klasor.dosya("Log"));
    const QStringList dosyalar = log.entryList({"Error_*.log"});
    ASSERT_EQ(dosyalar.size(), 1);
    const QStringList satirlar =
        QString::fromUtf8(DosyaIcerigi(log.filePath(dosyalar[0]))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_TRUE(satirlar[0].endsWith(" ==> : ekran hatası: Stok tablosu bulunamadı"));
    EXPECT_FALSE(QFile::exists(klasor.dosya("Voskar.cfg")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no error box";
}

TEST_F(AnaFormTest, ClosingRemovesItsOwnMarker) {
    ASSERT_TRUE(KayitIsareti(klasor.yol()).yaz());
    form->show();
    bul<QPushButton>("btnKapat")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(klasor.dosya("Voskar.cfg")));

    // Closing ends the program (QCoreApplication::exit), after which every
    // dialog's event loop would return at once; one run of the application
    // loop clears that for the tests that follow in this process.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace
