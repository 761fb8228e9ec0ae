// "Yedekten Geri Yükle" reached from the settings screen's data page, offscreen
// on a program folder of its own.
#include "core/admin/yedekortami.h"
#include "kayitortami.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/genelayarekrani.h"
#include "ui/admin/yedekgeriyuklemeekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QAbstractButton>
#include <QDate>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class YedekGeriYuklemeEkraniTest : public YedekOrtami {
protected:
    // Presses the data page's button and hands each window that follows to its handler.
    bool dugmeyeBas(const std::vector<std::function<void(QWidget*)>>& isleyiciler) {
        GenelAyarEkrani form(baglam, ortam);
        form.show();
        auto* dugme = form.findChild<QPushButton*>("btnYedektenGeriYukle");
        EXPECT_NE(dugme, nullptr);
        return dugme && SiraylaModal([&] { dugme->click(); }, isleyiciler);
    }

    KayitOrtami ortam;
};

TEST_F(YedekGeriYuklemeEkraniTest, RestoresTheChosenDayAndSaysWhatCameBack) {
    const QDate dun = QDate::currentDate().addDays(-1);
    sevkEkle(101, 103);
    ASSERT_TRUE(GunlukYedek::yap(baglam, vt, dun));
    sevkEkle(104, 105);

    QString soru;
    QString bilgi;
    const auto cevapla = [](QWidget* w, QString& metin, QMessageBox::StandardButton dugme) {
        auto* kutu = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(kutu, nullptr);
        metin = kutu->text();
        kutu->button(dugme)->click();
    };
    ASSERT_TRUE(dugmeyeBas({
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
    }));
    const QString gun = dun.toString("dd.MM.yyyy");
    EXPECT_TRUE(soru.contains(gun + " tarihli yedek (3 sevk, son sevk no 103)"))
        << soru.toStdString();
    EXPECT_TRUE(bilgi.contains(gun + " tarihli yedek (3 sevk, son sevk no 103) geri yüklendi"))
        << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains("KuponTakip_" + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_EQ(sevkSayisi(), 3);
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
