// The settings screen's user page offscreen, with its two dialogs, on a real
// SQLite file.
#include "core/admin/kullanicideposu.h"
#include "core/admin/kullanicimodeli.h"
#include "core/db/veritabani.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/kullanicisayfasi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs eylem and answers every message box it opens, a question with "Evet",
// a refusal with its button; returns each box as "soru/<text>" or "ret/<text>",
// a refusal being a warning box that stays until it is closed.
QStringList KutularIle(const std::function<void()>& eylem) {
    QStringList kutular;
    QTimer yoklama;
    yoklama.setInterval(5);
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kutu || !kutu->isVisible())
            return;
        const bool ret = kutu->icon() == QMessageBox::Warning && kutu->buttons().size() == 1;
        kutular << (ret ? "ret/" : "soru/") + kutu->text();
        if (QAbstractButton* evet = kutu->button(QMessageBox::Yes))
            evet->click();
        else
            kutu->accept();
    });
    yoklama.start();
    eylem();
    return kutular;
}

class KullaniciSayfasiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vt.sqliteAc(klasor.dosya("kullanici.db"))); }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

TEST_F(KullaniciSayfasiTest, UserPageAddsSelectsChangesAndRemoves) {
    KullaniciSayfasi sayfa(vt);
    sayfa.show();
    auto* ad = sayfa.findChild<QLineEdit*>("edtAd");
    auto* sifre = sayfa.findChild<QLineEdit*>("edtSifre");
    EXPECT_EQ(ad->maxLength(), 8);
    EXPECT_EQ(sifre->maxLength(), 6);
    EXPECT_FALSE(sayfa.findChild<QPushButton*>("btnSil")->isVisible());

    ad->setText("Ali");
    sifre->setText("1234");
    sayfa.findChild<QCheckBox*>("chkSevkiyat")->setChecked(true);
    sayfa.findChild<QPushButton*>("btnKayit")->click();
    ASSERT_EQ(sayfa.model()->rowCount(), 1);
    EXPECT_TRUE(ad->text().isEmpty());

    // The same password for someone else is refused; the reason stays until
    // the operator closes it.
    ad->setText("Can");
    sifre->setText("1234");
    EXPECT_EQ(KutularIle([&] { sayfa.findChild<QPushButton*>("btnKayit")->click(); }),
              QStringList{"ret/Geçersiz Sifre"});
    EXPECT_TRUE(sifre->text().isEmpty());
    EXPECT_EQ(sayfa.model()->rowCount(), 1);

    auto* tablo = sayfa.findChild<QTableView*>("tblKullanicilar");
    tablo->setCurrentIndex(sayfa.model()->index(0, 1));
    EXPECT_EQ(ad->text(), "Ali");
    EXPECT_TRUE(sayfa.findChild<QPushButton*>("btnSil")->isVisible());

    ASSERT_TRUE(ModalPencereIle([&] { sayfa.findChild<QPushButton*>("btnYetkiDegistir")->click(); },
                                [](QWidget* w) {
                                    ASSERT_EQ(w->windowTitle(), QStringLiteral("Yetki Değışımı ."));
                                    EXPECT_TRUE(
                                        w->findChild<QCheckBox*>("chkSevkiyat")->isChecked());
                                    w->findChild<QCheckBox*>("chkMakina")->setChecked(true);
                                    w->findChild<QPushButton*>("btnKayit")->click();
                                },
                                "YetkiDegisimPenceresi"));
    ASSERT_NE(sayfa.model()->kayit(0), nullptr);
    EXPECT_EQ(sayfa.model()->kayit(0)->yetkiler, (Yetkiler{false, false, true, false, true}));

    ASSERT_TRUE(
        ModalPencereIle([&] { sayfa.findChild<QPushButton*>("btnSifreDegistir")->click(); },
                        [](QWidget* w) {
                            ASSERT_EQ(w->windowTitle(), QStringLiteral("Yeni Şifre Tanımı."));
                            EXPECT_EQ(w->findChild<QLineEdit*>("edtYeniSifre")->maxLength(), 12);
                            w->findChild<QLineEdit*>("edtYeniSifre")->setText("abc");
                            w->findChild<QPushButton*>("btnKayit")->click();
                        },
                        "SifreDegisimPenceresi"));
    const std::optional<Kullanici> yeniSifreyle = KullaniciDeposu(vt).sifreyleBul("abc");
    ASSERT_TRUE(yeniSifreyle.has_value());
    EXPECT_EQ(yeniSifreyle->ad, "Ali");

    ASSERT_TRUE(ModalPencereIle(
        [&] { sayfa.findChild<QPushButton*>("btnSil")->click(); },
        [](QWidget* w) {
            auto* kutu = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(kutu, nullptr);
            EXPECT_EQ(kutu->text(),
                      QStringLiteral("DIKKAT...!    KULANICI : Ali LISTEDEN silinsin mi?"));
            kutu->button(QMessageBox::Yes)->click();
        },
        "QMessageBox"));
    EXPECT_EQ(sayfa.model()->rowCount(), 0);
    EXPECT_FALSE(sayfa.findChild<QPushButton*>("btnSil")->isVisible());
}

// " K&ayıt" with a name already in the list asks first; the last Admin is
// neither removed nor demoted, and the page says why.
TEST_F(KullaniciSayfasiTest, OverwritingAsksAndTheLastAdminStays) {
    KullaniciSayfasi sayfa(vt);
    sayfa.show();
    auto* ad = sayfa.findChild<QLineEdit*>("edtAd");
    auto* sifre = sayfa.findChild<QLineEdit*>("edtSifre");
    const auto kaydet = [&](const QString& a, const QString& s, bool admin) {
        ad->setText(a);
        sifre->setText(s);
        sayfa.findChild<QCheckBox*>("chkAdmin")->setChecked(admin);
        sayfa.findChild<QCheckBox*>("chkSevkiyat")->setChecked(true);
        sayfa.findChild<QPushButton*>("btnKayit")->click();
    };
    const auto cevapla = [](QMessageBox::StandardButton cevap, QString* soru) {
        return [cevap, soru](QWidget* w) {
            auto* kutu = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(kutu, nullptr);
            *soru = kutu->text();
            kutu->button(cevap)->click();
        };
    };
    kaydet("Ali", "1234", true);
    const KullaniciDeposu depo(vt);
    ASSERT_TRUE(depo.sifreyleBul("1234").has_value());

    QString soru;
    ASSERT_TRUE(ModalPencereIle([&] { kaydet("Ali", "5678", true); },
                                cevapla(QMessageBox::No, &soru), "QMessageBox"));
    EXPECT_TRUE(soru.contains("Ali")) << soru.toStdString();
    EXPECT_TRUE(depo.sifreyleBul("1234").has_value()) << "No keeps the user as it was";
    EXPECT_EQ(ad->text(), "Ali") << "what was typed stays";

    const QStringList kutular = KutularIle([&] { kaydet("Ali", "5678", false); });
    ASSERT_EQ(kutular.size(), 2);
    EXPECT_TRUE(kutular[0].startsWith("soru/")) << kutular[0].toStdString();
    EXPECT_EQ(kutular[1], "ret/Son Admin kullanıcının Admin yetkisi kaldırılamaz.");
    EXPECT_TRUE(depo.sifreyleBul("1234").has_value()) << "the last Admin keeps everything";

    ASSERT_TRUE(ModalPencereIle([&] { kaydet("Ali", "5678", true); },
                                cevapla(QMessageBox::Yes, &soru), "QMessageBox"));
    EXPECT_TRUE(depo.sifreyleBul("5678").has_value());
    ASSERT_EQ(sayfa.model()->rowCount(), 1);

    sayfa.findChild<QTableView*>("tblKullanicilar")->setCurrentIndex(sayfa.model()->index(0, 1));
    EXPECT_EQ(KutularIle([&] { sayfa.findChild<QPushButton*>("btnSil")->click(); }).value(1),
              "ret/Son Admin kullanıcı silinemez.");
    EXPECT_EQ(sayfa.model()->rowCount(), 1);
}

} // namespace
