#include "acilisortami.h"
#include "core/app/durummetinleri.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "core/util/programklasoru.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/app/anapencere.h"
#include "ui/app/girisdenetleyici.h"
#include "ui/app/tasiyicipencere.h"
#include "ui/app/yonetimbaglantisi.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window in SQL Server mode without a data link file: it tells the
// operator (the line break shown as one) and goes on with the local file,
// which the rest of the program reaches through the context.
TEST(Form1Veritabani, MissingDataLinkFileIsShownAndTheLocalFileIsOpened) {
    TestProgramKlasoru klasor;
    DosyaYazTest(klasor.dosya(kt::ProgramAdi() + ".ini"), "[Kontrol]\r\nVeriTabaniGenel=0\r\n");

    QString gosterilen;
    TasiyiciPencere anaEkran;
    ProgramAcilisi acilis;
    UygulamaBaglami& baglam = acilis.baglam();
    AcilisiCalistir(acilis);
    std::unique_ptr<AnaPencere> form;
    ASSERT_TRUE(ModalPencereIle([&] { form = std::make_unique<AnaPencere>(acilis, &anaEkran); },
                                [&](QWidget* w) {
                                    auto* kutu = static_cast<QMessageBox*>(w);
                                    gosterilen = kutu->text();
                                    kutu->accept();
                                },
                                "QMessageBox"));

    EXPECT_EQ(gosterilen, "Hata Kodu : 001 \n" + klasor.yol() + "/" + kt::ProgramAdi() +
                              ".udl   Dosyası Bulunamıyor Lütfen Kontrol Edin !");
    EXPECT_TRUE(baglam.sqliteModu);
    EXPECT_EQ(form->durumPaneli(3), DurumMetni::yerel());
    ASSERT_NE(baglam.veritabani, nullptr);
    EXPECT_TRUE(baglam.veritabani->acikMi());
    EXPECT_TRUE(baglam.veritabani->sqliteMi());
    EXPECT_TRUE(QFile::exists(klasor.dosya(kt::ProgramAdi() + ".db")));
}

// A network database folder that is not there: the operator is told which
// file and why and answers No; nothing is created, the panel shows it, and the
// window stays usable without the database.
TEST(Form1Veritabani, AFileThatDoesNotOpenIsShownAndLoginSaysWhy) {
    TestProgramKlasoru klasor;
    const QString ag = klasor.dosya("ag/yok");
    DosyaYazTest(klasor.dosya(kt::ProgramAdi() + ".ini"),
                 "[Ayar]\r\nNetBool=1\r\nNetYer=" + ag.toUtf8() + "\r\n");

    QStringList gosterilen;
    QMessageBox::Icon simge = QMessageBox::NoIcon;
    QTimer yoklama;
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        if (auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gosterilen << kutu->text();
            simge = kutu->icon();
            kutu->button(QMessageBox::No)->click();
        }
    });
    yoklama.start(10);
    TasiyiciPencere anaEkran;
    ProgramAcilisi acilis;
    UygulamaBaglami& baglam = acilis.baglam();
    AcilisiCalistir(acilis);
    AnaPencere form(acilis, &anaEkran);
    yoklama.stop();

    const QString dosya = ag + "/" + kt::ProgramAdi() + ".db";
    EXPECT_EQ(gosterilen, QStringList{"AĞ VERİTABANI BULUNAMADI\nDosya : " + dosya +
                                      "\nNeden : Klasör bulunamadı (ağ klasörü bağlı mı?).\n\n"
                                      "Burada yeni, boş bir veritabanı oluşturulsun mu?"});
    EXPECT_FALSE(QFileInfo::exists(ag));
    EXPECT_FALSE(QFileInfo::exists(klasor.dosya(kt::ProgramAdi() + ".db")));
    // Asked through the shared yes/no question, whose default is No.
    EXPECT_EQ(simge, QMessageBox::Question);
    EXPECT_EQ(form.durumPaneli(3), DurumMetni::acilamadi());
    ASSERT_NE(baglam.veritabani, nullptr);
    EXPECT_FALSE(baglam.veritabani->acikMi());
    EXPECT_TRUE(form.findChild<QPushButton*>("btnKapat")->isEnabled());

    // No first-user offer without a database, and a login says why it cannot work.
    GirisDenetleyici giris(form, *baglam.veritabani, baglam);
    giris.ilkKullaniciyiSor();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QString log = kt::HataLogDosyasi(klasor.yol(), QDate::currentDate());
    const qsizetype logOnce = DosyaIcerigi(log).size();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    form.findChild<QLineEdit*>("edtSifre")->setText("1234");
    form.findChild<QPushButton*>("btnTamam")->click();
    // Notices are queued and announced from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bildirim.count() > 0; }, 5000));
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.first().at(1).toString(), "VERİTABANI AÇILAMADI");
    EXPECT_GT(DosyaIcerigi(log).size(), logOnce) << "the failure is logged";
    EXPECT_EQ(giris.durBildirimi(), nullptr) << "not counted as a wrong password";
    EXPECT_EQ(giris.yonetici().hataSayisi(), 0);
}

// Back to SQLite with the network folder's file missing: nothing is created
// and the open connection is left as it was until the operator agrees.
TEST(YonetimBaglantisi, SwitchBackMakesNoNetworkFileUnasked) {
    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    baglam.programKlasoru = klasor.yol();
    baglam.programAdi = "KuponTakip";
    baglam.ayarlar.NetBool = true;
    baglam.ayarlar.NetYer = klasor.dosya("ag");
    Veritabani vt;
    ASSERT_TRUE(vt.sqliteAc(klasor.dosya("onceki.db")));
    vt.calistir("CREATE TABLE Onceki (x INTEGER)");
    QStringList paneller;
    YonetimBaglantisi ortam(baglam, vt, [&](const QString& p) { paneller << p; });
    const QString dosya = klasor.dosya("ag/KuponTakip.db");

    const YonetimOrtami::SqliteGecisi g = ortam.sqliteyeGec(false);
    EXPECT_FALSE(g.acildi);
    EXPECT_TRUE(g.agVeritabaniYok);
    EXPECT_TRUE(g.mesaj.contains(dosya)) << g.mesaj.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dosya));
    EXPECT_TRUE(vt.calistir("SELECT COUNT(*) FROM Onceki").next()) << "still the old file";
    EXPECT_TRUE(paneller.isEmpty());

    ASSERT_TRUE(ortam.sqliteyeGec(true).acildi);
    EXPECT_TRUE(QFileInfo::exists(dosya));
    EXPECT_EQ(paneller, QStringList{DurumMetni::sqlAg()});
    EXPECT_EQ(baglam.veritabaniDosyasi(), dosya);
}

} // namespace
