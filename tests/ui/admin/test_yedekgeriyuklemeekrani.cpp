// "Yedekten Geri Yükle" reached from the settings screen's data page, offscreen
// on a program folder of its own.
#include "core/admin/yedekgunumodeli.h"
#include "core/admin/yedekortami.h"
#include "kayitortami.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/genelayarekrani.h"
#include "ui/admin/yedekgeriyuklemeekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class YedekGeriYuklemeEkraniTest : public YedekOrtami {
protected:
    // Presses the data page's button and hands each window that follows to its handler.
    // sonra looks at the settings screen once the windows are done.
    bool dugmeyeBas(const std::vector<std::function<void(QWidget*)>>& isleyiciler,
                    const std::function<void(GenelAyarEkrani&)>& sonra = {}) {
        GenelAyarEkrani form(baglam, ortam);
        form.show();
        auto* dugme = form.findChild<QPushButton*>("btnYedektenGeriYukle");
        EXPECT_NE(dugme, nullptr);
        const bool tamam = dugme && SiraylaModal([&] { dugme->click(); }, isleyiciler);
        if (sonra)
            sonra(form);
        return tamam;
    }

    KayitOrtami ortam;
};

// The counters the program holds and the counters page follow the restored
// file; the replaced data is then listed to be put back.
TEST_F(YedekGeriYuklemeEkraniTest, RestoresTheChosenDayAndSaysWhatCameBack) {
    const QDate dun = QDate::currentDate().addDays(-1);
    sevkEkle(101, 103);
    ASSERT_TRUE(GunlukYedek::yap(baglam, vt, dun));
    sevkEkle(104, 105);
    baglam.siradakiSevkNo = 106;

    QString soru;
    QString bilgi;
    const auto cevapla = [](QWidget* w, QString& metin, QMessageBox::StandardButton dugme) {
        auto* kutu = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        metin = kutu->text();
        kutu->button(dugme)->click();
    };
    ASSERT_TRUE(dugmeyeBas(
        {
            [](QWidget* w) {
                ASSERT_TRUE(w->inherits("YedekGeriYuklemeEkrani"));
                auto* izgara = w->findChild<VeriIzgarasi*>();
                auto* geriYukle = w->findChild<QPushButton*>("btnGeriYukle");
                EXPECT_FALSE(geriYukle->isEnabled()) << "nothing chosen yet";
                izgara->setGecerliSatir(0);
                ASSERT_TRUE(geriYukle->isEnabled());
                // Clicked from the event loop: the question it opens waits for its own handler.
                QTimer::singleShot(0, geriYukle, &QPushButton::click);
            },
            [&](QWidget* w) { cevapla(w, soru, QMessageBox::Yes); },
            [&](QWidget* w) { cevapla(w, bilgi, QMessageBox::Ok); },
        },
        [](GenelAyarEkrani& form) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return form.findChild<QLabel*>("lblSevkNo")->text() == "104"; }, 5000))
                << form.findChild<QLabel*>("lblSevkNo")->text().toStdString();
        }));
    const QString gun = dun.toString("dd.MM.yyyy");
    EXPECT_TRUE(soru.contains(gun + " tarihli yedek (3 sevk, son sevk no 103)"))
        << soru.toStdString();
    EXPECT_TRUE(bilgi.contains(gun + " tarihli yedek (3 sevk, son sevk no 103) geri yüklendi"))
        << bilgi.toStdString();
    const QString saklanan = "KuponTakip_" + QDate::currentDate().toString("dd.MM.yyyy");
    EXPECT_TRUE(bilgi.contains(saklanan));
    EXPECT_TRUE(bilgi.contains("Sıradaki sevk no: 104, sıradaki top no: 1")) << bilgi.toStdString();
    EXPECT_EQ(sevkSayisi(), 3);
    EXPECT_EQ(baglam.siradakiSevkNo, 104);

    // The list now offers the replaced data first.
    QString ilkSatir;
    ASSERT_TRUE(dugmeyeBas({[&](QWidget* w) {
        const QAbstractItemModel* m = w->findChild<VeriIzgarasi*>()->model();
        ilkSatir = m->index(0, YedekGunuModeli::Tur).data().toString() + " " +
                   m->index(0, YedekGunuModeli::SonSevkNo).data().toString();
        w->findChild<QPushButton*>("btnVazgec")->click();
    }}));
    EXPECT_EQ(ilkSatir, "Geri yükleme öncesi 105");
}

TEST_F(YedekGeriYuklemeEkraniTest, AnsweredNoOrInSqlServerModeNothingChanges) {
    sevkEkle(1, 2);
    ASSERT_TRUE(GunlukYedek::yap(baglam, vt, QDate::currentDate().addDays(-1)));
    sevkEkle(3, 3);
    QWidget* liste = nullptr;
    bool listeAcikKaldi = false;
    ASSERT_TRUE(dugmeyeBas({
        [&](QWidget* w) {
            liste = w;
            w->findChild<VeriIzgarasi*>()->setGecerliSatir(0);
            QTimer::singleShot(0, w->findChild<QPushButton*>("btnGeriYukle"), &QPushButton::click);
        },
        [&](QWidget* w) {
            static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
            QTimer::singleShot(0, liste, [&] {
                listeAcikKaldi = liste->isVisible();
                liste->findChild<QPushButton*>("btnVazgec")->click();
            });
        },
    }));
    EXPECT_TRUE(listeAcikKaldi);
    EXPECT_EQ(sevkSayisi(), 3);

    baglam.sqliteModu = false;
    QString metin;
    ASSERT_TRUE(dugmeyeBas({[&](QWidget* w) {
        auto* kutu = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        metin = kutu->text();
        kutu->button(QMessageBox::Ok)->click();
    }}));
    EXPECT_TRUE(metin.contains("sunucunun kendi yedeğinden")) << metin.toStdString();
    EXPECT_EQ(sevkSayisi(), 3);
}

} // namespace
