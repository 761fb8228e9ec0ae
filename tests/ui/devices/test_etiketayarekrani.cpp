// The label print settings screen offscreen: shows the context, saves through
// the caller; "&Kapat" hands back nothing.
#include "core/config/ayarlar.h"
#include "core/config/ayaryazici.h"
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "kaynakklasoru.h"
#include "qtyazdir.h"
#include "testortam.h"
#include "ui/devices/etiketayarekrani.h"
#include "ui/widgets/etiketresmi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class FormEATest : public ::testing::Test {
protected:
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = QStringLiteral("KuponTakip");
        Ayarlar a = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
        a.No_Sol_x = {1, 0, 2};
        a.Sol[2] = QStringLiteral("Kalite");
        a.Baslik = QStringLiteral("VOSKAR");
        a.BCiktiSayi = 2;
        a.DataGuncel = true;
        baglam.ayarlariUygula(a);
    }

    template <typename T> T* bul(EtiketAyarEkrani& form, const char* ad) {
        T* w = form.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
};

TEST_F(FormEATest, ShowsTheContext) {
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Etiket Cıtısı Ayarı"));
    EXPECT_EQ(bul<QLineEdit>(form, "edtAd1")->text(), QStringLiteral("Müşteri "));
    EXPECT_EQ(bul<QLineEdit>(form, "edtAd2")->text(), QStringLiteral("Müşteri Desen Kod"));
    EXPECT_EQ(bul<QLineEdit>(form, "edtAd3")->text(), QStringLiteral("Top No"));
    EXPECT_EQ(bul<QLineEdit>(form, "edtAd6")->text(), QStringLiteral("Kalite"));
    EXPECT_EQ(bul<QLineEdit>(form, "edtBarkod")->text(), QStringLiteral("BARKOD"));
    EXPECT_EQ(bul<QSpinBox>(form, "spnSira1")->value(), 1);
    EXPECT_EQ(bul<QSpinBox>(form, "spnSira3")->value(), 2);
    EXPECT_EQ(bul<QLineEdit>(form, "edtBaslik")->text(), QStringLiteral("VOSKAR"));
    EXPECT_EQ(bul<QSpinBox>(form, "spnCiktiSayisi")->value(), 2);
    EXPECT_TRUE(bul<QCheckBox>(form, "chkDataGuncel")->isChecked());
    EXPECT_FALSE(bul<QCheckBox>(form, "chkKutularaKayit")->isChecked());
    EXPECT_EQ(bul<QPushButton>(form, "btnKayit")->text(), QStringLiteral("  &Kayıt"));
    EXPECT_EQ(bul<QPushButton>(form, "btnYardim")->text(), QStringLiteral("  &Yardım"));
}

// The screen hands the edited values back; its caller saves them through the
// settings writer.
TEST_F(FormEATest, SaveHandsBackTheValuesThatWriteTheFileAndTheContext) {
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar));
    form.show();
    bul<QLineEdit>(form, "edtAd4")->setText(QStringLiteral("Parti Ğ"));
    bul<QSpinBox>(form, "spnSira4")->setValue(3);
    bul<QLineEdit>(form, "edtAd6")->clear();
    bul<QCheckBox>(form, "chkKutularaKayit")->setChecked(true);
    bul<QCheckBox>(form, "chkSabit")->setChecked(true);
    bul<QPushButton>(form, "btnKayit")->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::optional<EtiketCiktiAyari> yeni = form.sonuc();
    ASSERT_TRUE(yeni.has_value());
    EXPECT_FALSE(QFileInfo::exists(baglam.ayarDosyasi())) << "the screen itself saves nothing";
    AyarYazici yazici(baglam.ayarlar, baglam.ayarDosyasi());
    ASSERT_TRUE(yeni->kaydet(yazici));
    EXPECT_EQ(baglam.ayarlar.Sol[0], QStringLiteral("Parti Ğ"));
    EXPECT_EQ(baglam.ayarlar.Sol[2], QString());
    EXPECT_EQ(baglam.ayarlar.Diz[2], QStringLiteral("Parti Ğ"));
    EXPECT_TRUE(baglam.ayarlar.KutularaKayit);

    const QByteArray dosya = DosyaIcerigi(baglam.ayarDosyasi());
    // Windows-1254: "Ğ" is 0xD0, "ü" 0xFC, "ş" 0xFE.
    EXPECT_TRUE(dosya.contains("Sol_1=Parti \xd0\r\n")) << dosya.constData();
    EXPECT_TRUE(dosya.contains("Diz_1=\"M\xfc\xfe"
                               "teri \"\r\n"));
    EXPECT_TRUE(dosya.contains("Diz_2=Top No\r\n"));
    EXPECT_TRUE(dosya.contains("Diz_3=Parti \xd0\r\n"));
    EXPECT_TRUE(dosya.contains("KutularaKayit=1\r\n"));
    EXPECT_TRUE(dosya.contains("SabitEBaslik=1\r\n"));
    const Ayarlar okunan = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
    EXPECT_EQ(okunan.Diz, baglam.ayarlar.Diz);
    EXPECT_EQ(okunan.No_Sol[0], 3);
    EXPECT_TRUE(okunan.DataGuncel);
}

TEST_F(FormEATest, CloseLeavesFileAndContextUnchanged) {
    const Ayarlar once = baglam.ayarlar;
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar));
    form.show();
    bul<QSpinBox>(form, "spnSira4")->setValue(5);
    bul<QLineEdit>(form, "edtAd4")->setText(QStringLiteral("Yeni"));
    bul<QPushButton>(form, "btnKapat")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.sonuc().has_value());
    EXPECT_FALSE(QFileInfo::exists(baglam.ayarDosyasi()));
    EXPECT_EQ(baglam.ayarlar.Sol, once.Sol);
    EXPECT_EQ(baglam.ayarlar.No_Sol, once.No_Sol);
}

// Given the settings, the screen shows the selected template filled with
// the values as edited; a change of language, name or heading redraws it.
TEST_F(FormEATest, OnizlemeDuzenlemeyiIzler) {
    QDir(klasor.yol()).mkpath(QStringLiteral("Label"));
    for (const char* ad : {"test.zvos", "test.evos"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/") + ad,
                                klasor.dosya(QStringLiteral("Label/") + ad)));
    Ayarlar a = baglam.ayarlar;
    a.No_Sol = {3, 0, 0, 0, 0, 0};
    baglam.ayarlariUygula(a);
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar), nullptr, &baglam.ayarlar);
    const auto* onizleme = bul<EtiketResmi>(form, "lblOnizleme");
    auto* dil = bul<QComboBox>(form, "cmbOnizlemeDili");
    const QImage zpl = onizleme->resim();
    ASSERT_FALSE(zpl.isNull()) << onizleme->text().toStdString();
    EXPECT_EQ(zpl.size(), QSize(800, 400));

    bul<QLineEdit>(form, "edtAd4")->setText(QStringLiteral("Parti No"));
    const QImage adli = onizleme->resim();
    EXPECT_NE(adli, zpl);
    bul<QCheckBox>(form, "chkSabit")->setChecked(true);
    EXPECT_NE(onizleme->resim(), adli);
    const QImage sabit = onizleme->resim();
    dil->setCurrentIndex(dil->findText(QStringLiteral("EPL")));
    EXPECT_NE(onizleme->resim(), sabit);
    EXPECT_FALSE(onizleme->resim().isNull());
    // No PPL template in this folder: the screen says so instead of a picture.
    dil->setCurrentIndex(dil->findText(QStringLiteral("PPL")));
    EXPECT_TRUE(onizleme->resim().isNull());
    EXPECT_TRUE(onizleme->text().contains(QStringLiteral("test.pvos")));
    // An unchanged edit draws the same picture: the sample time is fixed.
    dil->setCurrentIndex(dil->findText(QStringLiteral("ZPL")));
    EXPECT_EQ(onizleme->resim(), sabit);
}

// A heading lengthened until it no longer fits is named under the picture.
TEST_F(FormEATest, SigmayanBaslikAdlanir) {
    QDir(klasor.yol()).mkpath(QStringLiteral("Label"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/test.zvos"),
                            klasor.dosya(QStringLiteral("Label/test.zvos"))));
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar), nullptr, &baglam.ayarlar);
    const auto* tasmalar = bul<QLabel>(form, "lblTasmalar");
    bul<QCheckBox>(form, "chkSabit")->setChecked(true);
    bul<QLineEdit>(form, "edtBaslik")->setText(QStringLiteral("KUMAŞ TEKSTİL"));
    EXPECT_TRUE(tasmalar->isHidden()) << tasmalar->text().toStdString();
    bul<QLineEdit>(form, "edtBaslik")
        ->setText(QStringLiteral("KUMAŞ TEKSTİL BOYA APRE VE TERBİYE SANAYİ TİCARET A.Ş."));
    EXPECT_FALSE(tasmalar->isHidden());
    EXPECT_TRUE(tasmalar->text().contains(QStringLiteral("\"KUMAŞ TEKSTİL BOYA")));
    EXPECT_TRUE(tasmalar->text().contains(QStringLiteral("^FB kutusuna sığmıyor")))
        << tasmalar->text().toStdString();
}

// Without the settings (older callers) there is no preview.
TEST_F(FormEATest, AyarsizOnizlemeYok) {
    EtiketAyarEkrani form(EtiketCiktiAyari::oku(baglam.ayarlar));
    EXPECT_EQ(form.findChild<EtiketResmi*>(), nullptr);
}

} // namespace
