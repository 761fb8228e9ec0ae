// The machine station screen end to end: a real SQLite file, the metre
// counter and the serial label printer on pseudo-terminals, settings and
// template files in a fresh program folder.
#include "core/config/inidosya.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/islem.h"
#include "core/db/kayitisareti.h"
#include "core/db/veritabani.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketsablonu.h"
#include "core/devices/ptycifti.h"
#include "core/grid/kayittablomodeli.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/station/makinaekrani.h"
#include "ui/station/metregirispenceresi.h"
#include "ui/station/sonetiketpaneli.h"
#include "ui/station/tartigirispenceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

const QByteArray DuzSablon = "^XA\r\n^FD{V00}^FS\r\n^FD{V13}^FS\r\n^FD{V14}^FS\r\n^XZ\r\n";

QByteArray Bayt(std::initializer_list<int> b) {
    QByteArray sonuc;
    for (int x : b)
        sonuc.append(char(x));
    return sonuc;
}

class FormMakinaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sayac.gecerli());
        ASSERT_TRUE(yazici.gecerli());
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db")));
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = QStringLiteral("KuponTakip");
        baglam.veritabaniKlasoru = klasor.yol();
        baglam.veritabani = &vt;
        baglam.kullaniciAdi = QStringLiteral("Ayşe");

        QDir(klasor.yol()).mkpath(QStringLiteral("Label"));
        DosyaYazTest(klasor.dosya("Label/t.zvos"),
                     EtiketSablonu::sifrele(DuzSablon, EtiketSablonu::VarsayilanKaydirma));
        yaz(Bolum::Ayar, "MetrePort", "Com4");
        yaz(Bolum::Ayar, "YaziciPort", "Com1");
        yaz(Bolum::Ayar, "SeciliEtiket", klasor.dosya("Label/t.zvos"));
        yaz(Bolum::Portlar, "Com4", sayac.yol());
        yaz(Bolum::Portlar, "Com1", yazici.yol());
        yaz(Bolum::Yazici, "Dil", "1");
        yaz(Bolum::Sistem, "SayacVar", "1");
        yaz(Bolum::Sistem, "OtoRunPort", "0");
        yaz(Bolum::Sistem, "BarkodTekil", "1");
        yaz(Bolum::Sistem, "DataGuncel", "1");
        yaz(Bolum::Panel, "Sol_1", "Parti No");
        yaz(Bolum::Panel, "Sol_2", "Varyant");
        yaz(Bolum::Panel, "Sol_3", "Renk");
        yaz(Bolum::Text, "1", "Akin Tekstil");
        yaz(Bolum::Text, "3", "P-17");
    }

    void yaz(const QString& bolum, const char* anahtar, const QString& deger) {
        IniDosya(klasor.dosya("KuponTakip.ini")).yaz(bolum, QString::fromLatin1(anahtar), deger);
    }

    // Opens the station on the settings written so far and waits for its first
    // load, which shows the next roll's number.
    void ac(const QString& sayacTip, const QString& topNo = QStringLiteral("1")) {
        yaz(Bolum::Ayar, "SayacTip", sayacTip);
        IniDosya ini(klasor.dosya("KuponTakip.ini"));
        ini.yukle();
        baglam.ayarlariUygula(Ayarlar::oku(ini, klasor.yol()));
        form = std::make_unique<MakinaEkrani>(baglam, nullptr, saat());
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return etiket("lblTopNo")->text() == topNo; }, 3000));
    }

    // The station's clock: the real one, moved on by the test instead of
    // waiting out a cool-down.
    YazdirIslemi::Saat saat() {
        return {[this] { return sistemSaati.ms() + saatFarkiMs; },
                [this] { return sistemSaati.simdi().addMSecs(saatFarkiMs); }};
    }
    void sogumayiGec() {
        saatFarkiMs += YazdirIslemi::SogumaMs;
        form->saatIlerledi();
    }

    template <typename T = QWidget> T* bul(const char* ad) {
        return form->findChild<T*>(QLatin1String(ad));
    }
    // The entry box a screen reader would announce by that name.
    QComboBox* adiyla(const QString& ad) {
        QComboBox* bulunan = nullptr;
        for (QComboBox* k : form->findChildren<QComboBox*>()) {
            if (k->accessibleName() != ad)
                continue;
            EXPECT_EQ(bulunan, nullptr) << "two boxes named " << ad.toStdString();
            bulunan = k;
        }
        return bulunan;
    }
    QLabel* etiket(const char* ad) { return bul<QLabel>(ad); }

    // Double-clicks a display and types into its manual entry dialog, confirming
    // with Enter; returns the dialog's caption.
    QString elleGir(const char* gosterge, const char* tuslar) {
        QString baslik;
        EXPECT_TRUE(ModalPencereIle([&] { QTest::mouseDClick(etiket(gosterge), Qt::LeftButton); },
                                    [&baslik, tuslar](QWidget* w) {
                                        baslik = w->windowTitle();
                                        auto* kutu = w->findChild<QLineEdit*>("edtDeger");
                                        QTest::keyClicks(kutu, QString::fromLatin1(tuslar));
                                        QTest::keyClick(kutu, Qt::Key_Return);
                                    },
                                    "ElleGirisDlg"));
        return baslik;
    }

    // Everything the printer end receives until a label's end arrived.
    QByteArray etiketOku() { return etiketOku(yazici); }
    QByteArray etiketOku(PtyCifti& uc) {
        QByteArray gelen;
        QElapsedTimer sure;
        sure.start();
        while (!gelen.contains("^XZ") && sure.elapsed() < 5000)
            gelen += uc.bekleVeOku(50);
        gelen += uc.bekleVeOku(100);
        return gelen;
    }

    QList<QSqlRecord> stok() {
        QSqlQuery q(vt.baglanti());
        EXPECT_TRUE(q.exec(QStringLiteral("select * from Stok order by Id")));
        QList<QSqlRecord> l;
        while (q.next())
            l << q.record();
        return l;
    }

    // A frame from the counter; the display must show it, the action runs by itself.
    void kayitBekle(const QByteArray& cerceve, const QString& gosterge, const QString& metre) {
        // metre: the recorded and printed text, e.g. "12.30".
        const auto* sonEtiket = bul<SonEtiketPaneli>("SonEtiketPaneli");
        ASSERT_NE(sonEtiket, nullptr);
        EXPECT_TRUE(sonEtiket->resim().isNull()) << "no preview before a label";
        sayac.yaz(cerceve);
        EXPECT_TRUE(QTest::qWaitFor([&] { return etiket("lblMetre")->text() == gosterge; }, 3000));
        const QByteArray gelen = etiketOku();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stok().size() == 1; }, 3000));
        const QSqlRecord r = stok().at(0);
        const QString barkod = r.value("Barkod").toString();
        EXPECT_DOUBLE_EQ(r.value("Metraj").toDouble(), metre.toDouble());
        EXPECT_EQ(r.value("TopNo").toLongLong(), 1);
        EXPECT_EQ(r.value("Musteri").toString(), "Akin Tekstil");
        EXPECT_EQ(r.value("Data1").toString(), "P-17");
        EXPECT_EQ(r.value("MakNo").toInt(), 1);
        EXPECT_EQ(r.value("Tarih").toString(), QDate::currentDate().toString(Qt::ISODate));
        // Unique mode: machine number and MMddhhmmss.
        EXPECT_EQ(barkod.size(), 11);
        EXPECT_TRUE(barkod.startsWith('1'));
        const QByteArray beklenen = "^XA\r\n^FDAK\xDDN TEKST\xDDL^FS\r\n^FD" + barkod.toLatin1() +
                                    "^FS\r\n^FD" + metre.toLatin1() + "^FS\r\n^XZ\r\n";
        EXPECT_TRUE(gelen.startsWith(beklenen)) << gelen.toStdString();
        // Beside today's list: the picture of the very bytes the printer got.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sonEtiket->resim().isNull(); }, 3000));
        const QImage beklenenResim = EtiketOnizleyici::ciz(gelen).resim;
        EXPECT_EQ(sonEtiket->resim(), beklenenResim);
        QImage bos(beklenenResim.size(), beklenenResim.format());
        bos.fill(Qt::white);
        EXPECT_NE(beklenenResim, bos);
        EXPECT_FALSE(etiket("lblSonEtiket")->pixmap().isNull());
        // The next roll's number and the recorded look during the cool-down.
        EXPECT_EQ(etiket("lblTopNo")->text(), "2");
        EXPECT_TRUE(etiket("lblKayitResmi")->isVisible());
        sogumayiGec();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !etiket("lblKayitResmi")->isVisible(); }, 3000));
        EXPECT_TRUE(bul<QPushButton>("btnYazdir")->isEnabled());
    }

    TestProgramKlasoru klasor;
    PtyCifti sayac;
    PtyCifti yazici;
    Veritabani vt;
    UygulamaBaglami baglam;
    const YazdirIslemi::Saat sistemSaati = YazdirIslemi::Saat::sistem();
    qint64 saatFarkiMs = 0;
    std::unique_ptr<MakinaEkrani> form;
};

TEST_F(FormMakinaTest, HitechOkumasiYazdirirVeKaydeder) {
    DosyaYazTest(klasor.dosya("Reklam.txt"), "Hoş geldiniz\r\nikinci satır\r\n");
    ac(QStringLiteral("HITECH"));
    EXPECT_TRUE(form->reklamMetni().endsWith("Hoş geldiniz"));
    EXPECT_EQ(etiket("lblDurumBarkodModu")->text(), "TEKIL Barkod");
    EXPECT_EQ(etiket("lblDurumKullanici")->text(), "Ayşe");
    EXPECT_EQ(etiket("lblDurumMetrePort")->text(), "Com4");
    EXPECT_EQ(bul<QComboBox>("cmbAlan1")->currentText(), "P-17");
    EXPECT_EQ(etiket("lblAlan1")->text(), "Parti No :");
    // Every entry box is found by its row label.
    const std::pair<const char*, const char*> adlar[] = {{"Müşteri", "cmbMusteri"},
                                                         {"Müşteri Desen Kod", "cmbDesenKod"},
                                                         {"Parti No", "cmbAlan1"},
                                                         {"Varyant", "cmbAlan2"},
                                                         {"Renk", "cmbAlan3"}};
    for (const auto& [ad, nesne] : adlar) {
        QComboBox* kutu = adiyla(QString::fromUtf8(ad));
        ASSERT_NE(kutu, nullptr) << ad;
        EXPECT_EQ(kutu->objectName(), nesne);
    }
    kayitBekle("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n", "38.90",
               "38.90");
}

TEST_F(FormMakinaTest, Vos402TopSonuGosterileniKaydeder) {
    ac(QStringLiteral("Vos402"));
    EXPECT_EQ(etiket("lblMetre")->text(), "00.00");
    sayac.yaz(Bayt({0x00, 0x04, 0xD2, 0x00}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiket("lblMetre")->text() == "12.34"; }, 3000));
    // The task-bar button of the full-screen station carries the reading.
    EXPECT_EQ(form->windowTitle(), "Metraj : 12.34");
    EXPECT_TRUE(stok().isEmpty()) << "a reading alone records nothing";
    // End of roll: the displayed 12.34 is recorded as 12.30.
    kayitBekle(Bayt({0xFF, 0x00, 0x00, 0x00}), "12.34", "12.30");
}

TEST_F(FormMakinaTest, BugunkuListedenSecilenTopSilinir) {
    ac(QStringLiteral("HITECH"));
    kayitBekle("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n", "38.90",
               "38.90");
    // The same roll number and field 1 on another machine must survive the delete.
    QSqlQuery q(vt.baglanti());
    ASSERT_TRUE(q.exec("insert into Stok(Metraj,TopNo,Data1,MakNo) values(5,1,'P-17',2)"));
    auto* tablo = bul<QTableView>("tblStokListesi");
    const QAbstractItemModel* liste = tablo->model();
    const auto hucre = [&](int satir, int sutun) { return liste->index(satir, sutun).data(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return hucre(0, 0).isValid(); }, 3000));
    EXPECT_EQ(liste->rowCount(), 1) << "only this machine's rolls";
    EXPECT_EQ(hucre(0, 5).toString(), "38.90");
    EXPECT_DOUBLE_EQ(liste->index(0, 5).data(kt::HamDegerRolu).toDouble(), 38.9);
    EXPECT_EQ(liste->headerData(2, Qt::Horizontal).toString(), "Parti No");
    EXPECT_EQ(etiket("lblDurumTopSayisi")->text(), "1");

    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                      tablo->visualRect(liste->index(0, 0)).center());
    auto* model = form->findChild<QMenu*>("mnuModel");
    EXPECT_EQ(model->title(), "TOP No = 1");
    QString soru;
    ASSERT_TRUE(ModalPencereIle([&] { form->findChild<QAction*>("actSil")->trigger(); },
                                [&](QWidget* w) {
                                    auto* kutu = static_cast<QMessageBox*>(w);
                                    soru = kutu->text();
                                    kutu->button(QMessageBox::Yes)->click();
                                },
                                "QMessageBox"));
    EXPECT_EQ(soru, "TOP NO = 1     LİSTEDEN silinsin mi?");
    const auto kalan = stok();
    ASSERT_EQ(kalan.size(), 1);
    EXPECT_EQ(kalan.at(0).value("MakNo").toInt(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hucre(0, 0).isValid(); }, 3000));
    EXPECT_EQ(liste->rowCount(), 1) << "one empty row without rolls";
    EXPECT_EQ(etiket("lblDurumTopSayisi")->text(), "0");
}

TEST_F(FormMakinaTest, SilinemeyenTopKalirHataKaydaVeBildirimeGider) {
    ac(QStringLiteral("HITECH"));
    kayitBekle("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n", "38.90",
               "38.90");
    QSqlQuery q(vt.baglanti());
    ASSERT_TRUE(q.exec("CREATE TRIGGER kilit BEFORE DELETE ON Stok BEGIN "
                       "SELECT RAISE(ABORT,'kilitli kayit'); END"));
    auto* tablo = bul<QTableView>("tblStokListesi");
    const QAbstractItemModel* liste = tablo->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->index(0, 0).data().isValid(); }, 3000));
    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                      tablo->visualRect(liste->index(0, 0)).center());
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    ASSERT_TRUE(ModalPencereIle(
        [&] { form->findChild<QAction*>("actSil")->trigger(); },
        [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); },
        "QMessageBox"));
    EXPECT_EQ(stok().size(), 1) << "the roll stays";
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains("kilitli kayit"));
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "KAYIT YAPILAMADI");
    EXPECT_EQ(bildirim.at(0).at(2).value<QColor>(), QColor(Qt::red));
}

TEST_F(FormMakinaTest, SayacinBekleyenTopuBeklemeBitinceKaydedilir) {
    ac(QStringLiteral("HITECH"));
    DosyaYazTest(klasor.dosya("Voskar.cfg"), "1");
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->bekliyor(); }, 3000));
    EXPECT_TRUE(etiket("lblBekle")->isVisible());
    EXPECT_EQ(etiket("lblBekle")->text(), "SEVK KAYIT IŞLEMEMI YAPILIYOR LUTFEN BEKLEYIN");
    EXPECT_EQ(form->bekleyenTopSayisi(), 1);
    KuyruktakileriTeslimEt();
    ASSERT_GE(bildirim.count(), 1);
    EXPECT_EQ(bildirim.last().at(0).toString(), "KAYIT BEKLİYOR");
    // A press meanwhile adds no second roll.
    bul<QPushButton>("btnYazdir")->click();
    EXPECT_EQ(form->bekleyenTopSayisi(), 1);
    EXPECT_TRUE(yazici.bekleVeOku(300).isEmpty()) << "nothing printed while busy";
    EXPECT_TRUE(stok().isEmpty());
    // The counter's next roll while busy waits behind the first.
    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9012.3021/09/202114:17\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiket("lblMetre")->text() == "12.30"; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->bekleyenTopSayisi() == 2; }, 3000));
    QFile::remove(klasor.dosya("Voskar.cfg"));
    // The wait ends: the waiting rolls are recorded in their order, each after
    // the cool-down of the one before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stok().size() == 1; }, 3000));
    sogumayiGec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stok().size() == 2; }, 8000));
    EXPECT_FALSE(form->bekliyor());
    EXPECT_FALSE(etiket("lblBekle")->isVisible());
    EXPECT_EQ(form->bekleyenTopSayisi(), 0);
    ASSERT_EQ(stok().size(), 2);
    EXPECT_DOUBLE_EQ(stok().at(0).value("Metraj").toDouble(), 38.90);
    EXPECT_DOUBLE_EQ(stok().at(1).value("Metraj").toDouble(), 12.30);
}

// A station left open while a shipment save on the same folder is killed
// inside its write: the counter's roll waits while the save lives and is
// recorded after its death with nobody touching the station; the dead save
// is rolled back. Nothing here reads the file meanwhile, which would roll the
// journal back on the station's behalf.
TEST_F(FormMakinaTest, AShipmentSaveKilledMidWriteHoldsTheStationOnlyWhileItLives) {
    if (DerlenmisProgramKlasoru().isEmpty())
        GTEST_SKIP() << kProgramKlasoruYok;
    ac(QStringLiteral("HITECH"));
    vt.calistir("insert into Musteri(Ad,BirimFiyat,Active) values('Akın Tekstil',12.5,1)");
    vt.calistir("insert into Stok(Barkod,Metraj,A1) values('10000000001',30,0),"
                "('10000000002',60,0)");
    // A reader keeps the save's commit waiting, so the kill lands inside its write.
    Veritabani okuyan;
    ASSERT_TRUE(okuyan.sqliteAc(klasor.dosya("KuponTakip.db")));
    auto okuma = std::make_unique<Islem>(okuyan);
    okuyan.calistir("select count(*) from Sevk").next();
    QProcess sevk;
    sevk.start(DerlenmisProgramKlasoru() + "/sevk_kayitci",
               {klasor.yol(), klasor.dosya("basla"), "Akın Tekstil", "10000000001", "10000000002"});
    DosyaYazTest(klasor.dosya("basla"), "1");
    const QString gunluk = klasor.dosya("KuponTakip.db-journal");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(gunluk); }, 20000));

    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->bekliyor(); }, 3000));
    sevk.kill();
    ASSERT_TRUE(sevk.waitForFinished());
    okuma.reset();
    okuyan.kapat();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->bekliyor(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return etiket("lblKayitResmi")->isVisible(); }, 5000));
    EXPECT_FALSE(QFile::exists(gunluk));
    EXPECT_FALSE(KayitIsareti(klasor.yol()).varMi());
    QStringList metreler;
    for (const QSqlRecord& r : stok())
        metreler << r.value("Metraj").toString();
    EXPECT_EQ(metreler, (QStringList{"30", "60", "38.9"})) << "the dead save's rolls stay";
    // Rolled back or removed, as far as the save had come: logged either way.
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains("Kalmış günlük dosyası"));
}

// A live save's marker names its station on the status line; a marker whose
// process is gone is cleared at the next "Yazdır", which then records.
TEST_F(FormMakinaTest, CanliKaydinIstasyonuGorunurOlmusKaydinIsaretiSilinir) {
    ac(QStringLiteral("HITECH"));
    const KayitIsareti isaret(klasor.yol());
    ASSERT_TRUE(isaret.yaz()); // this test process: live
    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->bekliyor(); }, 3000));
    auto* cubuk = bul<QStatusBar>("sbDurum");
    EXPECT_TRUE(cubuk->currentMessage().contains(kt::IstasyonAdi()))
        << cubuk->currentMessage().toStdString();
    EXPECT_TRUE(stok().isEmpty());
    isaret.sil();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->bekliyor(); }, 2000));
    EXPECT_TRUE(cubuk->currentMessage().isEmpty());

    QProcess bitmis;
    bitmis.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(bitmis.waitForStarted());
    IsaretSahibi olmus = IsaretSahibi::bu();
    olmus.pid = bitmis.processId();
    ASSERT_TRUE(bitmis.waitForFinished());
    DosyaYazTest(isaret.yol(), olmus.icerik());
    bul<QPushButton>("btnYazdir")->click();
    EXPECT_FALSE(form->bekliyor());
    EXPECT_FALSE(isaret.varMi());
    EXPECT_EQ(stok().size(), 1);
}

TEST_F(FormMakinaTest, ElleMetreGirisiVeIptal) {
    ac(QStringLiteral("HITECH"));
    auto* metre = etiket("lblMetre");
    const auto gir = [&](const char* tuslar, const char* dugme) {
        EXPECT_TRUE(ModalPencereIle([&] { QTest::mouseDClick(metre, Qt::LeftButton); },
                                    [&, tuslar, dugme](QWidget* w) {
                                        auto* kutu = w->findChild<QLineEdit*>("edtDeger");
                                        QTest::keyClicks(kutu, QString::fromLatin1(tuslar));
                                        if (dugme)
                                            w->findChild<QPushButton*>(dugme)->click();
                                        else
                                            QTest::keyClick(kutu, Qt::Key_Return);
                                    },
                                    "MetreGirisPenceresi"));
    };
    gir("1,5", nullptr);
    EXPECT_EQ(metre->text(), "1.50");
    gir("1234.567", "btnTamam"); // a fourth digit and a third decimal are refused
    EXPECT_EQ(metre->text(), "123.56");
    gir("77", "btnIptal");
    EXPECT_EQ(metre->text(), "123.56");

    EXPECT_EQ(etiket("lblKg")->text(), "00.00");
    EXPECT_EQ(elleGir("lblKg", "12,5"), "TARTI DEĞERİ GİRİŞİ");
    EXPECT_EQ(etiket("lblKg")->text(), "12.50");
}

TEST_F(FormMakinaTest, SogumadaIkinciYazdirBasmazSoyler) {
    ac(QStringLiteral("HITECH"));
    elleGir("lblMetre", "25");
    auto* yazdir = bul<QPushButton>("btnYazdir");
    yazdir->click();
    EXPECT_TRUE(etiketOku().contains("^FD25.00^FS"));
    ASSERT_TRUE(yazdir->isEnabled()) << "enabled again while cooling down";
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    yazdir->click();
    EXPECT_TRUE(yazici.bekleVeOku(300).isEmpty()) << "no label for a roll that is not stored";
    EXPECT_EQ(stok().size(), 1);
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "BEKLEYIN");
    sogumayiGec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !etiket("lblKayitResmi")->isVisible(); }, 3000));
    yazdir->click();
    EXPECT_EQ(stok().size(), 2);
    EXPECT_TRUE(etiketOku().contains("^FD25.00^FS"));
}

TEST_F(FormMakinaTest, EtiketiBasilamayanTopKirmiziBildirimVeListedeIsaret) {
    yaz(Bolum::Portlar, "Com1", klasor.dosya("yazici-yok"));
    ac(QStringLiteral("HITECH"));
    elleGir("lblMetre", "25");
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    bul<QPushButton>("btnYazdir")->click();
    ASSERT_EQ(stok().size(), 1) << "the roll is stored";
    const QString barkod = stok().at(0).value("Barkod").toString();
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "ETİKET BASILAMADI");
    const QString metin = bildirim.at(0).at(1).toString();
    EXPECT_TRUE(metin.contains("Top No 1 (barkod " + barkod + ")")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("yazıcı portu kapalı")) << metin.toStdString();
    EXPECT_EQ(bildirim.at(0).at(2).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains("yazıcı portu kapalı"));
    // Today's list marks the roll, with the reason as its tip.
    const QAbstractItemModel* liste = bul<QTableView>("tblStokListesi")->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->index(0, 0).data().toString() == "1"; }, 3000));
    EXPECT_TRUE(liste->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(liste->index(0, 3).data(Qt::ToolTipRole).toString(), metin);
}

// The printer's adapter is pulled while the station is open (the cable's other
// end closes): its panel turns red, the roll is stored with the red notice and
// no tick or last-label picture, and today's list keeps the roll's mark after
// the station is closed and opened again, until a reprint succeeds.
TEST_F(FormMakinaTest, KopanYazicininTopuKirmiziBildirimVeKalanIsaretAlir) {
    ac(QStringLiteral("HITECH"));
    const auto yaziciRengi = [&] { return etiket("lblDurumYaziciPort")->styleSheet(); };
    EXPECT_TRUE(yaziciRengi().contains(QColor(0, 128, 0).name()));
    yazici.anaUcuKapat();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return yaziciRengi().contains(QColor(Qt::red).name()); }, 3000));
    elleGir("lblMetre", "25");
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    bul<QPushButton>("btnYazdir")->click();
    ASSERT_EQ(stok().size(), 1) << "the roll is stored";
    const QString barkod = stok().at(0).value("Barkod").toString();
    EXPECT_FALSE(etiket("lblKayitResmi")->isVisible()) << "no tick for a roll without its label";
    EXPECT_TRUE(bul<SonEtiketPaneli>("SonEtiketPaneli")->resim().isNull());
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(0).toString(), "ETİKET BASILAMADI");
    const QString metin = bildirim.at(0).at(1).toString();
    EXPECT_TRUE(metin.contains(yazici.yol())) << metin.toStdString();
    EXPECT_EQ(bildirim.at(0).at(2).value<QColor>(), QColor(Qt::red));
    bul<QPushButton>("btnKapat")->click();

    // The operator comes back with the printer plugged in again.
    PtyCifti yeniYazici;
    ASSERT_TRUE(yeniYazici.gecerli());
    yaz(Bolum::Portlar, "Com1", yeniYazici.yol());
    ac(QStringLiteral("HITECH"), QStringLiteral("2"));
    auto* tablo = bul<QTableView>("tblStokListesi");
    const QAbstractItemModel* liste = tablo->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->index(0, 0).data().toString() == "1"; }, 3000));
    EXPECT_TRUE(liste->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(liste->index(0, 3).data(Qt::ToolTipRole).toString(), metin);
    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                      tablo->visualRect(liste->index(0, 0)).center());
    form->findChild<QAction*>("actEtiketTekrar")->trigger();
    EXPECT_TRUE(etiketOku(yeniYazici).contains(barkod.toLatin1()));
    EXPECT_FALSE(liste->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(liste->index(0, 3).data(Qt::ToolTipRole).toString().isEmpty());
}

// A reprint asked for while the counter sends the end of the next roll: the
// printer gets two whole labels, one after the other, and the roll is stored.
TEST_F(FormMakinaTest, TekrarBaskiVeSayacinTopuIkiTamEtiketVerir) {
    // A long label, so that the reprint takes a while on the line.
    QByteArray sablon = "^XA\r\n^FD{V00}^FS\r\n^FD{V13}^FS\r\n";
    for (int i = 0; i < 40; ++i)
        sablon += "^FO10," + QByteArray::number(i) + "^FD{V14}^FS\r\n";
    sablon += "^XZ\r\n";
    DosyaYazTest(klasor.dosya("Label/t.zvos"),
                 EtiketSablonu::sifrele(sablon, EtiketSablonu::VarsayilanKaydirma));
    ac(QStringLiteral("HITECH"));
    elleGir("lblMetre", "25");
    bul<QPushButton>("btnYazdir")->click();
    ASSERT_TRUE(etiketOku(yazici).contains("^XZ"));
    sogumayiGec();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !etiket("lblKayitResmi")->isVisible(); }, 3000));
    auto* tablo = bul<QTableView>("tblStokListesi");
    const QAbstractItemModel* liste = tablo->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->index(0, 0).data().toString() == "1"; }, 3000));
    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                      tablo->visualRect(liste->index(0, 0)).center());

    // The frame is in the counter's port when the reprint starts.
    sayac.yaz("DESENVARYANTENTAMBURPARTICELIK583ALTIN0038.9038.9021/09/202114:17\r\n");
    form->findChild<QAction*>("actEtiketTekrar")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stok().size() == 2; }, 5000));
    QByteArray gelen;
    QElapsedTimer sure;
    sure.start();
    while (gelen.count("^XZ") < 2 && sure.elapsed() < 5000)
        gelen += yazici.bekleVeOku(50);
    gelen += yazici.bekleVeOku(100);
    ASSERT_EQ(gelen.count("^XA"), 2) << gelen.toStdString();
    const qsizetype ikinci = gelen.indexOf("^XA", 1);
    for (const QByteArray& e : {gelen.left(ikinci), gelen.mid(ikinci)}) {
        EXPECT_TRUE(e.startsWith("^XA\r\n")) << e.toStdString();
        EXPECT_TRUE(e.endsWith("^XZ\r\n\r\n")) << e.toStdString();
        EXPECT_EQ(e.count("\r\n"), 45) << e.toStdString();
    }
    EXPECT_TRUE(gelen.contains(stok().at(0).value("Barkod").toString().toLatin1()));
    EXPECT_TRUE(gelen.contains(stok().at(1).value("Barkod").toString().toLatin1()));
}

TEST_F(FormMakinaTest, SayacBagliDegilkenOnaySorulur) {
    yaz(Bolum::Portlar, "Com4", klasor.dosya("yok"));
    ac(QStringLiteral("HITECH"));
    elleGir("lblMetre", "25");
    for (const auto cevap : {QMessageBox::No, QMessageBox::Yes}) {
        QString soru;
        ASSERT_TRUE(ModalPencereIle([&] { bul<QPushButton>("btnYazdir")->click(); },
                                    [&](QWidget* w) {
                                        auto* kutu = static_cast<QMessageBox*>(w);
                                        soru = kutu->text();
                                        kutu->button(cevap)->click();
                                    },
                                    "QMessageBox"));
        // The shared question shows the older text's CR LF as one line break.
        EXPECT_EQ(soru, "DIKKAT...!\n Kayit islemleri yapilsin mi?");
        EXPECT_EQ(stok().size(), cevap == QMessageBox::Yes ? 1 : 0);
    }
}

TEST_F(FormMakinaTest, EtiketAyariAcikIstasyonaHemenYansir) {
    ac(QStringLiteral("HITECH"));
    ASSERT_TRUE(bul<QComboBox>("cmbAlan3")->isVisibleTo(form.get()));
    ASSERT_TRUE(bul<QComboBox>("cmbAlan5")->isVisibleTo(form.get()));
    ASSERT_TRUE(ModalPencereIle([&] { bul<QPushButton>("btnAyar")->click(); },
                                [](QWidget* w) {
                                    w->findChild<QLineEdit*>("edtAd6")->clear(); // label field 3
                                    w->findChild<QLineEdit*>("edtAd7")->setText(
                                        "Top Boyu");                             // label field 4
                                    w->findChild<QLineEdit*>("edtAd8")->clear(); // label field 5
                                    w->findChild<QPushButton*>("btnKayit")->click();
                                },
                                "EtiketAyarEkrani"));
    EXPECT_FALSE(bul<QComboBox>("cmbAlan3")->isVisibleTo(form.get()));
    EXPECT_TRUE(etiket("lblAlan3")->text().isEmpty());
    EXPECT_TRUE(bul<QComboBox>("cmbAlan4")->isVisibleTo(form.get()));
    EXPECT_EQ(etiket("lblAlan4")->text(), "Top Boyu :");
    EXPECT_EQ(adiyla("Top Boyu"), bul<QComboBox>("cmbAlan4")) << "the name follows the caption";
    EXPECT_FALSE(bul<QComboBox>("cmbAlan5")->isVisibleTo(form.get()));
}

TEST_F(FormMakinaTest, BagliAlanYalnizRakamAlirEnterIlerler) {
    yaz(Bolum::Sistem, "BarkodTekil", "0");
    yaz(Bolum::Sistem, "BarIndexStr", "Parti No");
    yaz(Bolum::Text, "3", "");
    ac(QStringLiteral("HITECH"));
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    auto* alan1 = bul<QComboBox>("cmbAlan1");
    auto* alan2 = bul<QComboBox>("cmbAlan2");
    form->activateWindow();
    alan1->setFocus();
    QTest::keyClicks(alan1->lineEdit(), "4a7-1 1");
    EXPECT_EQ(alan1->currentText(), "4711") << "only digits are typed into the bound field";
    QTest::keyClick(alan1->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(alan2->hasFocus()) << "Enter moves on";
    EXPECT_EQ(alan1->currentText(), "4711");
    // A pasted or chosen text that is not a number is refused as a whole.
    alan1->setEditText("47x");
    EXPECT_EQ(alan1->currentText(), "");
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(1).toString(), "SAYI OLMALI");
    // The action refuses a blank bound field and names it.
    bul<QPushButton>("btnYazdir")->click();
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 2);
    EXPECT_EQ(bildirim.at(1).at(0).toString(), "HATA");
    EXPECT_EQ(bildirim.at(1).at(1).toString(), " BOŞ OLMAMALI");
    EXPECT_TRUE(stok().isEmpty());
}

// Bound mode: the roll number shown follows the typed lot, as the next roll of
// that lot will get it.
TEST_F(FormMakinaTest, TopNoYazilanPartininSiradakiNumarasi) {
    yaz(Bolum::Sistem, "BarkodTekil", "0");
    yaz(Bolum::Sistem, "BarIndexStr", "Parti No");
    yaz(Bolum::Text, "3", "10");
    QSqlQuery q(vt.baglanti());
    ASSERT_TRUE(q.exec("insert into Stok(Metraj,TopNo,Data1,MakNo) values(5,36,'10',1)"));
    ac(QStringLiteral("HITECH"), QStringLiteral("37"));
    auto* alan1 = bul<QComboBox>("cmbAlan1");
    for (const auto& [lot, no] : {std::pair{"7", "1"}, {"10", "37"}, {"", "1"}, {"10", "37"}}) {
        alan1->setEditText(QString::fromLatin1(lot));
        EXPECT_EQ(etiket("lblTopNo")->text(), QString::fromLatin1(no)) << lot;
        EXPECT_EQ(etiket("lblDurumTopNo")->text(), QString::fromLatin1(no)) << lot;
    }
}

// Each red notice of the station, how it is brought about and how long it
// stays (tenths of a second).
struct IstasyonBildirimi {
    const char* durum;
    std::vector<std::tuple<QString, const char*, QString>> ayarlar; // section, key, value
    bool yazdirBas;
    const char* bagliAlanMetni; // typed into the bound field, or nullptr
    const char* baslik;
    const char* metin;
    int sure;
};

TEST_F(FormMakinaTest, KirmiziBildirimlerinSuresi) {
    const QString yok = klasor.dosya("Label/yok.zvos");
    const std::vector<IstasyonBildirimi> tablo = {
        {"template kind unknown at opening",
         {{Bolum::Yazici, "Dil", "7"}},
         false,
         nullptr,
         "",
         "Seçili Etiket Tipi Yok",
         100},
        {"template file missing at opening",
         {{Bolum::Ayar, "SeciliEtiket", yok}},
         false,
         nullptr,
         "",
         "Secili Yok",
         100},
        {"no template at the print action",
         {{Bolum::Yazici, "Dil", "7"}},
         true,
         nullptr,
         "",
         "Seçili Etiket Yok",
         100},
        {"bound field 1 blank",
         {{Bolum::Sistem, "BarkodTekil", "0"},
          {Bolum::Sistem, "BarIndexStr", "Parti No"},
          {Bolum::Text, "3", ""}},
         true,
         nullptr,
         "HATA",
         " BOŞ OLMAMALI",
         100},
        {"bound field 2 blank",
         {{Bolum::Sistem, "BarkodTekil", "0"},
          {Bolum::Sistem, "BarIndexStr", "Varyant"},
          {Bolum::Text, "4", ""}},
         true,
         nullptr,
         "HATA",
         "DESEN BOŞ OLMAMALI",
         100},
        {"bound field not a number",
         {{Bolum::Sistem, "BarkodTekil", "0"}, {Bolum::Sistem, "BarIndexStr", "Parti No"}},
         false,
         "47x",
         "",
         "SAYI OLMALI",
         100},
    };
    for (const IstasyonBildirimi& d : tablo) {
        SCOPED_TRACE(d.durum);
        // The settings every case starts from, then the case's own.
        yaz(Bolum::Yazici, "Dil", "1");
        yaz(Bolum::Ayar, "SeciliEtiket", klasor.dosya("Label/t.zvos"));
        yaz(Bolum::Sistem, "BarkodTekil", "1");
        yaz(Bolum::Sistem, "BarIndexStr", "");
        yaz(Bolum::Text, "3", "P-17");
        yaz(Bolum::Text, "4", "V");
        for (const auto& [bolum, anahtar, deger] : d.ayarlar)
            yaz(bolum, anahtar, deger);
        KuyruktakileriTeslimEt();
        QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
        ac(QStringLiteral("HITECH"));
        if (d.bagliAlanMetni)
            bul<QComboBox>("cmbAlan1")->setEditText(QString::fromLatin1(d.bagliAlanMetni));
        if (d.yazdirBas)
            bul<QPushButton>("btnYazdir")->click();
        KuyruktakileriTeslimEt();
        bool goruldu = false;
        for (const QList<QVariant>& b : bildirim) {
            if (b.at(1).toString() != QString::fromUtf8(d.metin))
                continue;
            goruldu = true;
            EXPECT_EQ(b.at(0).toString(), QString::fromUtf8(d.baslik));
            EXPECT_EQ(b.at(2).value<QColor>(), QColor(Qt::red));
            EXPECT_EQ(b.at(3).toInt(), d.sure);
        }
        EXPECT_TRUE(goruldu) << d.metin;
        EXPECT_TRUE(stok().isEmpty());
        form.reset();
    }
}

TEST_F(FormMakinaTest, YalnizKapatKapatirVeKutulariHatirlar) {
    ac(QStringLiteral("HITECH"));
    form->close();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible()) << "only \"&Kapat\" closes";

    QSqlQuery q(vt.baglanti());
    ASSERT_TRUE(q.exec("insert into Desen(MusteriAd,Kod,DesenAd,Varyant) "
                       "values('Akin Tekstil','D-9','Saten','Lacivert')"));
    // A pattern code fills label fields 1 and 2 from the customer's pattern.
    bul<QComboBox>("cmbDesenKod")->setEditText("D-9");
    EXPECT_EQ(bul<QComboBox>("cmbAlan1")->currentText(), "Saten");
    EXPECT_EQ(bul<QComboBox>("cmbAlan2")->currentText(), "Lacivert");
    bul<QComboBox>("cmbAlan3")->setEditText("Mavi");
    bul<QCheckBox>("chkKgYaz")->setChecked(true);
    bul<QPushButton>("btnKapat")->click();
    EXPECT_FALSE(form->isVisible());

    IniDosya ini(klasor.dosya("KuponTakip.ini"));
    ini.yukle();
    EXPECT_EQ(ini.deger(Bolum::Text, "1").value_or(QString()), "Akin Tekstil");
    EXPECT_EQ(ini.deger(Bolum::Text, "2").value_or(QString()), "D-9");
    EXPECT_EQ(ini.deger(Bolum::Text, "3").value_or(QString()), "Saten");
    EXPECT_EQ(ini.deger(Bolum::Text, "4").value_or(QString()), "Lacivert");
    EXPECT_EQ(ini.deger(Bolum::Text, "5").value_or(QString()), "Mavi");
    EXPECT_EQ(ini.deger(Bolum::Barcod, "YAZKg").value_or(QString()), "1");
    EXPECT_TRUE(baglam.ayarlar.YAZKg);
}

// The boxes cannot be remembered at closing: logged and told, and the station closes.
TEST_F(FormMakinaTest, KapanistaYazilamayanAyarlarGunlugeVeBildirimeGider) {
    ac(QStringLiteral("HITECH"));
    const QString ini = baglam.ayarDosyasi();
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkpath(ini + "/dolu"));
    KuyruktakileriTeslimEt();
    QSignalSpy bildirim(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi);
    bul<QPushButton>("btnKapat")->click();
    EXPECT_FALSE(form->isVisible());
    KuyruktakileriTeslimEt();
    ASSERT_EQ(bildirim.count(), 1);
    EXPECT_EQ(bildirim.at(0).at(1).toString(), "Ayar dosyası yazılamadı");
    EXPECT_EQ(bildirim.at(0).at(2).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(DosyaIcerigi(kt::HataLogDosyasi(klasor.yol(), QDate::currentDate()))
                    .contains(ini.toUtf8()));
}

// Text that reaches the box without a key of its own (pasted, or digits typed
// before the point) keeps the limit the keys keep.
TEST(ElleGirisKutusu, YapistirilanVeImlecOnundeYazilanAyniSinirda) {
    MetreGirisPenceresi metre;
    TartiGirisPenceresi tarti;
    for (ElleGirisDlg* dlg :
         {static_cast<ElleGirisDlg*>(&metre), static_cast<ElleGirisDlg*>(&tarti)}) {
        QLineEdit* kutu = dlg->kutu();
        QGuiApplication::clipboard()->setText(QStringLiteral("1234.567"));
        kutu->paste();
        EXPECT_EQ(kutu->text(), "") << dlg->objectName().toStdString();
        QGuiApplication::clipboard()->setText(QStringLiteral(" 12,5 "));
        kutu->paste();
        EXPECT_EQ(kutu->text(), "12.5");
        kutu->paste(); // would give 12.512.5
        EXPECT_EQ(kutu->text(), "12.5");
        QTest::keyClick(kutu, Qt::Key_Home);
        QTest::keyClicks(kutu, QStringLiteral("34"));
        EXPECT_EQ(kutu->text(), "312.5") << "a fourth digit before the point is refused";
        QTest::keyClick(kutu, Qt::Key_End);
        QTest::keyClicks(kutu, QStringLiteral("9"));
        EXPECT_EQ(kutu->text(), "312.59");
        kutu->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("999.99"));
        kutu->paste();
        EXPECT_EQ(kutu->text(), "999.99");
    }
}

} // namespace
