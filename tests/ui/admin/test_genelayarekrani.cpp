// The settings screen offscreen on a program folder and SQLite file of its own:
// the save's order and refusals, the mail page's save, the counters page and
// the reset menu.
#include "core/admin/sifreozeti.h"
#include "core/admin/yonetimortami.h"
#include "core/config/ayarlar.h"
#include "core/config/inidosya.h"
#include "core/config/karistirici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/util/bildirim.h"
#include "kayitortami.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/genelayarekrani.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Evet(QWidget* w) {
    static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
}
void Hayir(QWidget* w) {
    static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
}

class FormAdminTest : public ::testing::Test {
protected:
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = "KuponTakip";
        baglam.veritabaniKlasoru = klasor.yol();
        DosyaYazTest(baglam.ayarDosyasi(), "[Ayar]\r\nBarPort=USB\r\n");
        baglam.ayarlar = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
        ASSERT_TRUE(vt.sqliteAc(baglam.veritabaniDosyasi()));
        baglam.veritabani = &vt;
    }
    template <typename T> T* parca(GenelAyarEkrani& f, const char* ad) {
        T* p = f.findChild<T*>(ad);
        EXPECT_NE(p, nullptr) << ad;
        return p;
    }
    QString vosMesaji(GenelAyarEkrani& f) {
        QWidget* p = f.bildirim()->pencere();
        return p ? p->findChild<QLabel*>("lblMesaj")->text() : QString();
    }
    qint64 sayi(const char* tablo) {
        QSqlQuery q = vt.calistir(QStringLiteral("SELECT COUNT(*) FROM ") + tablo);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    Veritabani vt;
    KayitOrtami ortam;
};

// The shipment number shown is the one the shipment screen shows and the save
// stores: largest stored + 1, 2 on an empty table.
TEST_F(FormAdminTest, CountersPageShowsTheNumbersTheNextShipmentAndRollTake) {
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Genel Ayar");
    auto* sevk = parca<QLabel>(form, "lblSevkNo");
    auto* top = parca<QLabel>(form, "lblTopNo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !top->text().isEmpty(); }, 3000));
    EXPECT_EQ(sevk->text(), "2");
    EXPECT_EQ(top->text(), "1");
    vt.calistir("Insert into Sevk(SevkNo) Values(40)");
    form.sayaclariYukle();
    EXPECT_EQ(sevk->text(), "41");
    EXPECT_EQ(baglam.siradakiTopNo, 1);
    // The user page is the landed widget, placed first.
    EXPECT_NE(form.findChild<QWidget*>("tblKullanicilar"), nullptr);
}

struct EkranRed {
    const char* ad;
    std::function<void(GenelAyarEkrani&)> hazirla;
    const char* mesaj; // in the timed notice, or the slide-up notice for the ports
    bool kayanBildirim;
};

TEST_F(FormAdminTest, SaveRefusalsOnTheScreenWriteNothingAndKeepItOpen) {
    const QByteArray onceki = DosyaIcerigi(baglam.ayarDosyasi());
    const std::vector<EkranRed> durumlar{
        {"fason and shipper",
         [&](GenelAyarEkrani& f) {
             parca<QRadioButton>(f, "rbFasoncuAcik")->setChecked(true);
             parca<QRadioButton>(f, "rbSevkiyatciAcik")->setChecked(true);
         },
         "Hem Sevkyacı ve Hem Fason Seçilemez", false},
        {"bound barcode without a field",
         [&](GenelAyarEkrani& f) {
             parca<QRadioButton>(f, "rbBarkodTekilKapali")->setChecked(true);
         },
         "BARKOD BAGLI OLDUĞU KONUM BELIRLRNMEMIŞ", false},
        {"network folder without the program",
         [&](GenelAyarEkrani& f) {
             ASSERT_TRUE(
                 ModalPencereIle([&] { parca<QCheckBox>(f, "chkKendiPc")->setChecked(false); },
                                 Evet, "QMessageBox"));
             parca<QLineEdit>(f, "edtNetYer")->setText(klasor.dosya("yok"));
         },
         "Network Yolu Yanlis", false},
        {"server without data link file",
         [&](GenelAyarEkrani& f) { parca<QRadioButton>(f, "rbDataAcik")->setChecked(true); },
         "Hata Kodu : 002", false},
        {"scale and printer unset",
         [&](GenelAyarEkrani& f) {
             parca<QCheckBox>(f, "chkYaziciCom1")->setChecked(false);
             parca<QCheckBox>(f, "chkTartiCom5")->setChecked(false);
         },
         "Com Port HATALI", true},
    };
    const Ayarlar ilk = baglam.ayarlar;
    for (const EkranRed& d : durumlar) {
        SCOPED_TRACE(d.ad);
        baglam.ayarlar = ilk;
        ortam = KayitOrtami{};
        GenelAyarEkrani form(baglam, ortam);
        form.show();
        QStringList kayanlar;
        QObject::connect(
            &kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi, &form,
            [&](const QString&, const QString& m, const QColor&, int) { kayanlar << m; });
        d.hazirla(form);
        parca<QPushButton>(form, "btnKayit")->click();
        KuyruktakileriTeslimEt();
        const QString beklenen = QString::fromUtf8(d.mesaj);
        if (d.kayanBildirim) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !kayanlar.isEmpty(); }, 2000));
            EXPECT_EQ(kayanlar, QStringList{beklenen});
        } else {
            EXPECT_TRUE(vosMesaji(form).contains(beklenen)) << vosMesaji(form).toStdString();
        }
        EXPECT_TRUE(form.isVisible());
        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_EQ(DosyaIcerigi(baglam.ayarDosyasi()), onceki);
        EXPECT_TRUE(baglam.sqliteModu);
    }
}

TEST_F(FormAdminTest, FasonAndShipperRefusalSwitchesBothOff) {
    GenelAyarEkrani form(baglam, ortam);
    parca<QRadioButton>(form, "rbFasoncuAcik")->setChecked(true);
    parca<QRadioButton>(form, "rbSevkiyatciAcik")->setChecked(true);
    parca<QPushButton>(form, "btnKayit")->click();
    EXPECT_TRUE(parca<QRadioButton>(form, "rbFasoncuKapali")->isChecked());
    EXPECT_TRUE(parca<QRadioButton>(form, "rbSevkiyatciKapali")->isChecked());
}

TEST_F(FormAdminTest, AcceptedSaveWritesThePagesAndCloses) {
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    parca<QPushButton>(form, "btnKuponArti1")->click();
    parca<QPushButton>(form, "btnKuponEksi4")->click();
    parca<QLineEdit>(form, "edtCom3")->setText("/dev/ttyUSB1");
    parca<QCheckBox>(form, "chkMetreCom3")->setChecked(true);
    parca<QRadioButton>(form, "rbBarkodTekilKapali")->setChecked(true);
    auto* alanlar = parca<QListWidget>(form, "lstBarIndex");
    ASSERT_GT(alanlar->count(), 1);
    alanlar->setCurrentRow(1);
    parca<QLineEdit>(form, "edtSevkBaslik")->setText("SEVK");
    parca<QPushButton>(form, "btnKayit")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "yedek"}));

    const Ayarlar a = Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol());
    EXPECT_EQ(a.Kopun, (std::array<int, 4>{2, 2, 3, 3}));
    EXPECT_EQ(a.portYolu("Com3"), "/dev/ttyUSB1");
    EXPECT_EQ(a.MetrePort, "Com3");
    EXPECT_EQ(a.BarPort, "USB");
    EXPECT_FALSE(a.BarkodTekil);
    EXPECT_EQ(a.BarIndexStr, alanlar->item(1)->text());
    EXPECT_EQ(a.SevkBaslik, "SEVK");
    EXPECT_EQ(baglam.ayarlar.MetrePort, "Com3");
}

// The settings are saved, the backup the save takes is not: the screen says
// why before it closes.
TEST_F(FormAdminTest, AFailedBackupOfTheSaveIsToldBeforeClosing) {
    ortam.yedekHatasi = "Yedek klasörü açılamadı";
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    QString mesaj;
    ASSERT_TRUE(ModalPencereIle([&] { parca<QPushButton>(form, "btnKayit")->click(); },
                                [&](QWidget* w) {
                                    mesaj = w->objectName() + "/" +
                                            static_cast<QMessageBox*>(w)->text();
                                    w->close();
                                },
                                "QMessageBox"));
    EXPECT_EQ(mesaj, "msgYedekHatasi/Ayarlar kaydedildi, ancak yedek alınamadı:\n"
                     "Yedek klasörü açılamadı");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "yedek"}));
}

// Back from the server to a network folder whose file is missing: the screen
// asks; "Hayır" keeps the server and the screen, "Evet" makes the file.
TEST_F(FormAdminTest, SwitchingBackToAMissingNetworkFileAsksFirst) {
    ASSERT_TRUE(QDir(klasor.yol()).mkpath("ag"));
    DosyaYazTest(klasor.dosya("ag/KuponTakip"), "");
    baglam.sqliteModu = false;
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    ASSERT_TRUE(ModalPencereIle(
        [&] { parca<QRadioButton>(form, "rbDataKapali")->setChecked(true); }, Evet, "QMessageBox"));
    ASSERT_TRUE(ModalPencereIle([&] { parca<QCheckBox>(form, "chkKendiPc")->setChecked(false); },
                                Evet, "QMessageBox"));
    parca<QLineEdit>(form, "edtNetYer")->setText(klasor.dosya("ag"));
    ortam.sqliteGecisi = {false, true, "AĞ VERİTABANI BULUNAMADI"};
    QString soru;
    const auto cevapla = [&](bool evet) {
        return ModalPencereIle([&] { parca<QPushButton>(form, "btnKayit")->click(); },
                               [&](QWidget* w) {
                                   soru = static_cast<QMessageBox*>(w)->text();
                                   (evet ? Evet : Hayir)(w);
                               },
                               "QMessageBox");
    };
    ASSERT_TRUE(cevapla(false));
    EXPECT_EQ(soru, "AĞ VERİTABANI BULUNAMADI");
    EXPECT_EQ(ortam.cagrilar, (QStringList{"ses:Final", "sqlite"}));
    EXPECT_FALSE(baglam.sqliteModu);
    EXPECT_NE(form.result(), QDialog::Accepted);

    ortam.cagrilar.clear();
    ASSERT_TRUE(cevapla(true));
    EXPECT_EQ(ortam.cagrilar.mid(0, 4),
              (QStringList{"ses:Final", "sqlite", "ses:Final", "sqlite:olustur"}));
}

// The unique barcode holds one digit of machine number: the box takes 0..9 only.
TEST_F(FormAdminTest, MachineNumberTakesOneDigit) {
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    auto* no = parca<QLineEdit>(form, "edtMakinaNo");
    ASSERT_TRUE(ModalPencereIle([&] { parca<QPushButton>(form, "btnKilidiAc")->click(); },
                                [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); },
                                "QMessageBox"));
    ASSERT_FALSE(no->isReadOnly());
    no->clear();
    QTest::keyClicks(no, "12");
    EXPECT_EQ(no->text(), "1");
    no->clear();
    QTest::keyClicks(no, "-3");
    EXPECT_EQ(no->text(), "3");
    no->clear();
    QTest::keyClicks(no, "0");
    parca<QPushButton>(form, "btnKayit")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).MakinaNo, 0);
}

TEST_F(FormAdminTest, MailPageSavesScrambledValuesThatReadBack) {
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    QStringList kayanlar;
    QObject::connect(
        &kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi, &form,
        [&](const QString& b, const QString& m, const QColor&, int) { kayanlar << b + "/" + m; });
    const QByteArray onceki = DosyaIcerigi(baglam.ayarDosyasi());
    parca<QLineEdit>(form, "edtMailHost")->setText("smtp.ornek.com.tr");
    parca<QLineEdit>(form, "edtMailSifre")->setText("gizli şifre");
    parca<QLineEdit>(form, "edtMailAtan")->setText("sevkiyat@");
    parca<QLineEdit>(form, "edtMailYazi3")->setText("Saygılarımızla");
    auto* kayit = parca<QPushButton>(form, "btnMailKayit");
    kayit->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kayanlar.isEmpty(); }, 2000));
    EXPECT_EQ(kayanlar, QStringList{"HATA/HATALI MAIL ADRESI"});
    EXPECT_EQ(DosyaIcerigi(baglam.ayarDosyasi()), onceki);

    parca<QLineEdit>(form, "edtMailAtan")->setText("sevkiyat@ornek.com.tr");
    kayit->click();
    EXPECT_FALSE(kayit->isVisible());
    const IniDosya ini(baglam.ayarDosyasi());
    const QString hamSifre = ini.deger("Mail", "MailSifre").value_or(QString());
    EXPECT_NE(hamSifre, "gizli şifre");
    EXPECT_EQ(hamSifre, kt::Karistir("gizli şifre"));
    EXPECT_FALSE(DosyaIcerigi(baglam.ayarDosyasi()).contains("smtp.ornek"));
    const Ayarlar a = Ayarlar::oku(ini, klasor.yol());
    EXPECT_EQ(a.MailHost, "smtp.ornek.com.tr");
    EXPECT_EQ(a.MailSifre, "gizli şifre");
    EXPECT_EQ(a.MailAtan, "sevkiyat@ornek.com.tr");
    EXPECT_EQ(a.MailYazi[2], "Saygılarımızla");
}

class SifirlamaTest : public FormAdminTest {
protected:
    void doldur() {
        vt.calistir("INSERT INTO Stok (TopNo, Barkod) VALUES (41, 'B1')");
        vt.calistir("INSERT INTO Sevk (SevkNo, Firma) VALUES (12, 'ACME')");
        vt.calistir("INSERT INTO MCari (SevkNo, FirmaAd) VALUES (12, 'ACME')");
        vt.calistir("INSERT INTO Musteri (Ad) VALUES ('ACME')");
    }
    QAction* eylem(GenelAyarEkrani& f, const char* ad) {
        auto* a = f.sifirlamaMenusu()->findChild<QAction*>(ad);
        EXPECT_NE(a, nullptr) << ad;
        return a;
    }
};

TEST_F(SifirlamaTest, StockResetOnlyWhenAnsweredYes) {
    doldur();
    GenelAyarEkrani form(baglam, ortam);
    ASSERT_TRUE(
        ModalPencereIle([&] { eylem(form, "actStokSifirla")->trigger(); }, Hayir, "QMessageBox"));
    EXPECT_EQ(sayi("Stok"), 1);
    ASSERT_TRUE(
        ModalPencereIle([&] { eylem(form, "actStokSifirla")->trigger(); }, Evet, "QMessageBox"));
    EXPECT_EQ(sayi("Stok"), 0);
    EXPECT_EQ(sayi("Sevk"), 1);
    EXPECT_EQ(sayi("Musteri"), 1);
}

TEST_F(SifirlamaTest, EverythingResetNeedsTheAdministratorCodeAndSetsCountersToOne) {
    doldur();
    baglam.ayarlar.YoneticiKod = SifreOzeti::olustur("4321");
    baglam.siradakiSevkNo = 13;
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    const auto kod = [](const char* k) {
        return [k](QWidget* w) {
            w->findChild<QLineEdit*>("edtSifre")->setText(k);
            w->findChild<QPushButton*>("btnOK")->click();
        };
    };
    ASSERT_TRUE(
        SiraylaModal([&] { eylem(form, "actHerseyiSifirla")->trigger(); }, {Evet, kod("1111")}));
    EXPECT_EQ(sayi("Stok"), 1);
    ASSERT_TRUE(
        SiraylaModal([&] { eylem(form, "actHerseyiSifirla")->trigger(); }, {Evet, kod("4321")}));
    EXPECT_EQ(sayi("Stok") + sayi("Sevk") + sayi("MCari"), 0);
    EXPECT_EQ(sayi("Musteri"), 1);
    EXPECT_EQ(baglam.siradakiSevkNo, 1);
    EXPECT_EQ(Ayarlar::oku(IniDosya(baglam.ayarDosyasi()), klasor.yol()).SevkNo, 1);
    // The number the shipment screen will show and the save store on an empty Sevk.
    EXPECT_EQ(parca<QLabel>(form, "lblSevkNo")->text(), "2");
    EXPECT_EQ(parca<QLabel>(form, "lblTopNo")->text(), "1");
}

TEST_F(SifirlamaTest, DeleteAllAnsweredNoLeavesEverything) {
    doldur();
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    ASSERT_TRUE(ModalPencereIle([&] { eylem(form, "actTumVerileriSil")->trigger(); }, Hayir,
                                "QMessageBox"));
    EXPECT_TRUE(ortam.cagrilar.isEmpty());
    EXPECT_TRUE(vt.acikMi());
    EXPECT_EQ(sayi("Stok"), 1);
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(
        ModalPencereIle([&] { eylem(form, "actTumVerileriSil")->trigger(); }, Evet, "QMessageBox"));
    EXPECT_EQ(ortam.cagrilar, QStringList{"sil"});
}

TEST_F(SifirlamaTest, OpenDataRemovesTheSaveMarker) {
    DosyaYazTest(klasor.dosya("Voskar.cfg"), "isaret");
    GenelAyarEkrani form(baglam, ortam);
    eylem(form, "actDataAc")->trigger();
    EXPECT_FALSE(QFile::exists(klasor.dosya("Voskar.cfg")));
    doldur();
    eylem(form, "actDataDuzenle")->trigger();
    EXPECT_EQ(sayi("Stok"), 1);
}

// A marker that cannot be removed stays: "Data Ac" says so and where.
TEST_F(SifirlamaTest, OpenDataSaysWhenTheMarkerStays) {
    ASSERT_TRUE(QDir().mkpath(klasor.dosya("Voskar.cfg/dolu")));
    GenelAyarEkrani form(baglam, ortam);
    QString mesaj;
    ASSERT_TRUE(ModalPencereIle([&] { eylem(form, "actDataAc")->trigger(); },
                                [&](QWidget* w) {
                                    mesaj = static_cast<QMessageBox*>(w)->text();
                                    w->close();
                                },
                                "QMessageBox"));
    EXPECT_TRUE(mesaj.startsWith("Kayıt işareti silinemedi:\n" + klasor.dosya("Voskar.cfg")))
        << mesaj.toStdString();
}

TEST_F(SifirlamaTest, ServerModeRefusesTheResets) {
    doldur();
    baglam.sqliteModu = false;
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    eylem(form, "actStokSifirla")->trigger();
    EXPECT_TRUE(vosMesaji(form).contains("YANLIZ SQLLITE ÇALIŞIR"));
    EXPECT_EQ(sayi("Stok"), 1);
}

} // namespace

namespace {

// The copy runs beside the window: its dialog answers while the server is
// still being reached, shows the rows done, and closes itself at the end;
// "İptal" stops it and the notice names what reached the server.
TEST_F(FormAdminTest, CopyToTheServerNeedsOwnPcShowsItsProgressAndStops) {
    ortam.sunucuDosyasi = klasor.dosya("sunucu.db");
    for (int i = 1; i <= 40; ++i)
        vt.calistir("INSERT INTO Stok (TopNo, Barkod) VALUES (?, ?)", {i, QString("B%1").arg(i)});
    vt.calistir("INSERT INTO Musteri (Ad) VALUES ('ACME')");
    DosyaYazTest(baglam.klasorler().baglantiDosyasi(), "[oledb]\r\n");
    // The copy's thread waits at the server until the test lets it go on.
    QSemaphore sunucuya;
    ortam.sunucuAcilirken = [&] { sunucuya.acquire(); };
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    auto* kopyala = parca<QPushButton>(form, "btnSunucuya");
    QStringList bildirimler;
    QObject::connect(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi, &form,
                     [&](const QString& b, const QString& m, const QColor&, int) {
                         bildirimler << b + "/" + m;
                     });

    ASSERT_TRUE(ModalPencereIle([&] { parca<QCheckBox>(form, "chkKendiPc")->setChecked(false); },
                                Evet, "QMessageBox"));
    kopyala->click();
    EXPECT_TRUE(vosMesaji(form).contains("KENDI PC de Olmalı"));
    EXPECT_TRUE(ortam.cagrilar.isEmpty());
    parca<QCheckBox>(form, "chkKendiPc")->setChecked(true);

    QStringList tablolar;
    int toplamEnSon = -1;
    ASSERT_TRUE(SiraylaModal([&] { kopyala->click(); },
                             {Evet, [&](QWidget* w) {
                                  ASSERT_TRUE(w->inherits("SunucuyaKopyaPenceresi"));
                                  auto* tablo = w->findChild<QLabel*>("lblKopyaTablo");
                                  auto* toplam = w->findChild<QProgressBar*>("pbKopyaToplam");
                                  EXPECT_EQ(tablo->text(), "Bağlanılıyor...");
                                  QObject::connect(toplam, &QProgressBar::valueChanged, w,
                                                   [&, tablo, toplam](int deger) {
                                                       tablolar << tablo->text();
                                                       toplamEnSon = deger;
                                                       EXPECT_EQ(toplam->maximum(), 41);
                                                   });
                                  sunucuya.release();
                              }}));
    EXPECT_EQ(ortam.cagrilar, QStringList{"sunucuAc"});
    EXPECT_EQ(toplamEnSon, 41);
    ASSERT_FALSE(tablolar.isEmpty());
    EXPECT_TRUE(tablolar.front().startsWith("1 / 7  Stok : 40")) << tablolar.front().toStdString();
    EXPECT_TRUE(kopyala->isEnabled());
    KuyruktakileriTeslimEt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bildirimler.isEmpty(); }, 2000));
    EXPECT_TRUE(bildirimler.last().startsWith("IŞLEM BITI/Stok : 40 kayıt kopyalandı"))
        << bildirimler.last().toStdString();

    // "İptal" while the server is reached: the copy ends before its first row.
    Veritabani sunucu;
    ASSERT_TRUE(sunucu.sqliteAc(ortam.sunucuDosyasi));
    sunucu.calistir("DELETE FROM Stok");
    sunucu.calistir("DELETE FROM Musteri");
    bildirimler.clear();
    ASSERT_TRUE(SiraylaModal([&] { kopyala->click(); },
                             {Evet, [&](QWidget* w) {
                                  auto* iptal = w->findChild<QPushButton*>("btnKopyaIptal");
                                  iptal->click();
                                  EXPECT_FALSE(iptal->isEnabled());
                                  EXPECT_TRUE(w->isVisible()) << "open until the copy has ended";
                                  sunucuya.release();
                              }}));
    KuyruktakileriTeslimEt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bildirimler.isEmpty(); }, 2000));
    EXPECT_TRUE(bildirimler.last().startsWith("AKTARIM DURDURULDU/Stok : KOPYALANMADI"))
        << bildirimler.last().toStdString();
    QSqlQuery q = sunucu.calistir("SELECT COUNT(*) FROM Stok");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(FormAdminTest, VersionCheckAndSupportNeedAConnection) {
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    auto* satir = parca<QLabel>(form, "lblDenetim");
    parca<QPushButton>(form, "btnDenetle")->click();
    EXPECT_EQ(satir->text(), "INTERNETE BAĞLANTI YOK");
    EXPECT_TRUE(ortam.cagrilar.isEmpty());
    parca<QPushButton>(form, "btnDestek")->click();
    EXPECT_TRUE(vosMesaji(form).contains("INTERNET BAĞLANTISI YOK"));

    ortam.internet = true;
    baglam.ayarlar.GuncellemeAdresi = "http://127.0.0.1:9/KuponTakip.txt";
    GenelAyarEkrani ikinci(baglam, ortam);
    ikinci.show();
    parca<QPushButton>(ikinci, "btnDenetle")->click();
    EXPECT_EQ(ortam.cagrilar, QStringList{"surum"});
    EXPECT_TRUE(vosMesaji(ikinci).contains("Son Versiyondur."));
}

// The database of network mode is every station's: no station deletes it.
TEST_F(SifirlamaTest, NetworkModeRefusesDeleteAllNamingTheSharedFile) {
    doldur();
    baglam.ayarlar.NetBool = true;
    baglam.ayarlar.NetYer = klasor.dosya("ortak");
    baglam.veritabaniKlasoru = baglam.ayarlar.NetYer;
    GenelAyarEkrani form(baglam, ortam);
    form.show();
    // No question comes; should one come, "Evet" shows what it would do.
    EXPECT_FALSE(
        ModalPencereIle([&] { eylem(form, "actTumVerileriSil")->trigger(); }, Evet, "QMessageBox"));
    EXPECT_TRUE(vosMesaji(form).contains(klasor.dosya("ortak/KuponTakip.db")))
        << vosMesaji(form).toStdString();
    EXPECT_TRUE(ortam.cagrilar.isEmpty());
    EXPECT_EQ(sayi("Stok"), 1);
}

} // namespace
