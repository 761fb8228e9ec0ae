#include "genelayarekrani.h"

#include "anasifrepenceresi.h"
#include "core/admin/kopyabaglantilari.h"
#include "core/admin/portkontrolu.h"
#include "core/admin/sifreozeti.h"
#include "core/admin/sunucuyakopya.h"
#include "core/admin/yonetimdeposu.h"
#include "core/admin/yonetimortami.h"
#include "core/app/veritabaniacici.h"
#include "core/config/ayaryazici.h"
#include "core/config/destekadresi.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/db/kayitisareti.h"
#include "core/shipment/sevkdeposu.h"
#include "core/util/bildirim.h"
#include "core/util/dosya.h"
#include "core/util/hatabildirimi.h"
#include "core/util/hatalog.h"
#include "core/util/yardimkonulari.h"
#include "genelsayfa.h"
#include "haberlesmesayfasi.h"
#include "kullanicisayfasi.h"
#include "mailsayfasi.h"
#include "portsecici.h"
#include "sayacsayfasi.h"
#include "seskaydedici.h"
#include "sunucuyakopyapenceresi.h"
#include "ui/stock/fasoncusevkekrani.h"
#include "ui/stock/stokalmaekrani.h"
#include "ui/widgets/sescal.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"
#include "verisayfasi.h"
#include "yedekgeriyuklemeekrani.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

GenelAyarEkrani::GenelAyarEkrani(UygulamaBaglami& baglam, YonetimOrtami& ortam, QWidget* parent)
    : QDialog(parent), baglam_(baglam), ortam_(ortam), bildirim_(new ZamanliBildirim(this)),
      sifirlama_(new QMenu(this)), sekmeler_(new QTabWidget(this)),
      sayacZamanlayici_(new QTimer(this)), kaydedici_(new SesKaydedici(this)) {
    setObjectName(QStringLiteral("TForm_Admin"));
    setWindowTitle(QStringLiteral("Genel Ayar"));
    sifirlamaMenusunuKur();
    sayfalariKur();
    dugmeleriBagla();
    doldur();
    sekmeler_->setCurrentIndex(0);
    sayacZamanlayici_->setSingleShot(true);
    connect(sayacZamanlayici_, &QTimer::timeout, this, &GenelAyarEkrani::sayaclariYukle);
    sayacZamanlayici_->start(500);
}

void GenelAyarEkrani::sayfalariKur() {
    sekmeler_->setObjectName(QStringLiteral("tabSayfalar"));
    if (baglam_.veritabani) {
        kullanici_ = new KullaniciSayfasi(*baglam_.veritabani, sekmeler_,
                                          SifreOzeti::anahtarCoz(baglam_.ayarlar.GirisAnahtari));
        sekmeler_->addTab(kullanici_, QStringLiteral(" Kullanıcı "));
    } else {
        sekmeler_->addTab(new QWidget(sekmeler_), QStringLiteral(" Kullanıcı "));
    }
    haberlesme_ = new HaberlesmeSayfasi(sekmeler_);
    sayac_ = new SayacSayfasi(sifirlama_, sekmeler_);
    genel_ = new GenelSayfa(baglam_.programKlasoru, sekmeler_);
    veri_ = new VeriSayfasi(baglam_.programAdi, sifirlama_, sekmeler_);
    mail_ = new MailSayfasi(sekmeler_);
    sekmeler_->addTab(haberlesme_, QStringLiteral("Haberleşme"));
    sekmeler_->addTab(sayac_, QStringLiteral("Sayaç"));
    sekmeler_->addTab(genel_, QStringLiteral("Genel"));
    sekmeler_->addTab(veri_, QStringLiteral("Veri Turu"));
    sekmeler_->addTab(mail_, QStringLiteral("Mail"));

    auto* kayit = new QPushButton(QStringLiteral("  &Kayıt"), this);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    auto* yardim = new QPushButton(QStringLiteral("  &Yardım"), this);
    yardim->setObjectName(QStringLiteral("btnYardim"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    for (QPushButton* d : {kayit, yardim, kapat})
        d->setAutoDefault(false);
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    satir->addWidget(kayit);
    satir->addWidget(yardim);
    satir->addWidget(kapat);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sekmeler_, 1);
    duzen->addLayout(satir);

    connect(kayit, &QPushButton::clicked, this, &GenelAyarEkrani::kaydet);
    connect(yardim, &QPushButton::clicked, this, [this] {
        kt::SesCal(QStringLiteral("Ok"));
        kt::YardimAc(kt::Yardim::AyarSayfasi(sekmeler_->currentIndex()), this);
    });
    connect(kapat, &QPushButton::clicked, this, [this] {
        kt::SesCal(QStringLiteral("CLK"));
        reject();
    });
}

void GenelAyarEkrani::dugmeleriBagla() {
    connect(mail_, &MailSayfasi::mailKaydetIstendi, this, &GenelAyarEkrani::mailKaydet);
    connect(haberlesme_, &HaberlesmeSayfasi::portKontrolIstendi, this,
            &GenelAyarEkrani::portKontrol);
    connect(veri_, &VeriSayfasi::stokCikis, this, [this] { stokEkrani(true); });
    connect(veri_, &VeriSayfasi::stokGiris, this, [this] { stokEkrani(false); });
    connect(genel_, &GenelSayfa::destek, this, &GenelAyarEkrani::destek);
    connect(genel_, &GenelSayfa::simdiDenetle, this, &GenelAyarEkrani::simdiDenetle);
    connect(genel_, &GenelSayfa::yardimIndir, this, &GenelAyarEkrani::yardimIndir);
    connect(genel_, &GenelSayfa::sesKayit, this, &GenelAyarEkrani::sesKayit);
    connect(veri_, &VeriSayfasi::sunucuyaKopyala, this, &GenelAyarEkrani::sunucuyaKopyala);
    connect(veri_, &VeriSayfasi::baglantiDenensin, this, [this] {
        // The server as chosen on the page, not yet saved.
        Ayarlar secilen = baglam_.ayarlar;
        veri_->oku(secilen);
        UygulamaBaglami deneme = baglam_;
        deneme.ayarlar.SunucuTuru = secilen.SunucuTuru;
        deneme.postgreSqlModu = secilen.SunucuTuru == UygulamaBaglami::kPostgreSql;
        const QString hata = VeritabaniAcici::baglantiyiDene(deneme);
        if (hata.isEmpty())
            kt::Bildirim::goster(QStringLiteral("Bağlantıyı Dene"),
                                 QStringLiteral("Bağlantı kuruldu."), Qt::green, 30);
        else
            kt::HataBildir(QStringLiteral("Bağlantıyı Dene"),
                           QStringLiteral("Bağlantı denemesi: ") + hata,
                           QStringLiteral("Bağlanılamadı: ") + hata);
    });
    connect(veri_, &VeriSayfasi::yedektenGeriYukle, this, [this] {
        if (YedekGeriYuklemeEkrani::ac(baglam_, this))
            sayaclariYukle();
    });
    genel_->dugme(QStringLiteral("btnYardimIndir"))->setVisible(!kt::YardimVar());
    connect(genel_, &GenelSayfa::programHakkinda, this, [this] {
        QMessageBox::about(this, baglam_.urunAdi,
                           baglam_.urunAdi + QStringLiteral("\nVer. : ") + baglam_.dosyaSurumu);
    });
    for (const char* ad : {"btnDestek", "btnHakkinda"}) {
        QPushButton* d = genel_->dugme(QString::fromLatin1(ad));
        d->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(d, &QWidget::customContextMenuRequested, this,
                [this, d](const QPoint& yer) { sifirlama_->popup(d->mapToGlobal(yer)); });
    }
}

void GenelAyarEkrani::sifirlamaMenusunuKur() {
    sifirlama_->setObjectName(QStringLiteral("mnuSifirla"));
    const auto ekle = [this](const QString& yazi, const QString& ad, auto islev) {
        QAction* a = sifirlama_->addAction(yazi);
        a->setObjectName(ad);
        connect(a, &QAction::triggered, this, islev);
    };
    ekle(QStringLiteral("Stok Sifirla"), QStringLiteral("actStokSifirla"), [this] {
        tablolariSifirla(
            QStringLiteral("DIKKAT...!   STOKTAKI TÜM VERILER SIFIRLANACAK.\rBU ISLEMI YAPMAKTAN "
                           "EMIN MISINIZ?"),
            [this] { YonetimDeposu(*baglam_.veritabani).stokSifirla(); }, QString(),
            QStringLiteral("STOK SIFIRLANDI"));
    });
    ekle(QStringLiteral("Sevk Sifirla"), QStringLiteral("actSevkSifirla"), [this] {
        tablolariSifirla(
            QStringLiteral("DIKKAT...! SEVK VERILER SIFIRLANACAK VE VARSAYILAN "
                           "AYARLARA DONDURELECEK EMIN MISINIZ?"),
            [this] { YonetimDeposu(*baglam_.veritabani).sevkSifirla(); },
            QStringLiteral("SIFIRLANDI"), QStringLiteral("Datalar sifir"));
    });
    ekle(QStringLiteral("Cari Hesap Sifirla"), QStringLiteral("actCariSifirla"), [this] {
        tablolariSifirla(
            QStringLiteral("DIKKAT...! CARI HESAP VERILER SIFIRLANACAK VE VARSAYILAN "
                           "AYARLARA DONDURELECEK EMIN MISINIZ?"),
            [this] { YonetimDeposu(*baglam_.veritabani).cariSifirla(); },
            QStringLiteral("SIFIRLANDI"), QStringLiteral("Datalar sifir"));
    });
    ekle(QStringLiteral("Herşeyi Sifirla"), QStringLiteral("actHerseyiSifirla"),
         [this] { herseyiSifirla(); });
    ekle(QStringLiteral("Tüm Verileri Sil"), QStringLiteral("actTumVerileriSil"),
         [this] { tumVerileriSil(); });
    ekle(QStringLiteral("Data Ac"), QStringLiteral("actDataAc"), [this] { kayitIsaretiniSil(); });
    ekle(QStringLiteral("Data Düzenle"), QStringLiteral("actDataDuzenle"), [this] {
        if (baglam_.veritabani && baglam_.sqliteModu)
            kt::KayitDene([this] { YonetimDeposu(*baglam_.veritabani).duzenle(); });
    });
}

void GenelAyarEkrani::doldur() {
    const Ayarlar& a = baglam_.ayarlar;
    haberlesme_->doldur(a);
    sayac_->doldur(a, baglam_.sqliteModu);
    genel_->doldur(a);
    veri_->doldur(a, baglam_.sqliteModu);
    mail_->doldur(a);
}

void GenelAyarEkrani::sayaclariYukle() {
    if (!baglam_.veritabani || !baglam_.veritabani->acikMi())
        return;
    kt::KayitDene([this] {
        const YonetimDeposu depo(*baglam_.veritabani);
        const qint64 topNo = depo.siradakiTopNo();
        baglam_.siradakiTopNo = topNo;
        sayac_->sayaclariGoster(
            SevkDeposu(*baglam_.veritabani).siradakiSevkNo(baglam_.siradakiSevkNo), topNo);
    });
}

void GenelAyarEkrani::bildir(const QString& baslik, const QString& mesaj) {
    bildirim_->setBaslik(baslik);
    bildirim_->setMesaj(mesaj);
    bildirim_->setTur(ZamanliBildirim::MesajTuru::Hata);
    bildirim_->goster();
}

void GenelAyarEkrani::kaydet() {
    Ayarlar yeni = baglam_.ayarlar;
    haberlesme_->oku(yeni);
    sayac_->oku(yeni);
    genel_->oku(yeni);
    veri_->oku(yeni);
    mail_->oku(yeni);
    const bool sqlServer = veri_->sqlServerSecili();
    AyarKaydi::Sonuc s = AyarKaydi(baglam_, ortam_).kaydet(yeni, sqlServer);
    if (s.red == AyarKaydi::Red::AgVeritabaniYok) {
        if (!kt::Sor(this, windowTitle(), s.mesaj))
            return;
        s = AyarKaydi(baglam_, ortam_).kaydet(yeni, sqlServer, true);
    }
    if (!s.tamam()) {
        redGoster(s);
        return;
    }
    // The settings are saved; the backup this save takes is the operator's
    // to try again from here.
    if (!s.yedekHatasi.isEmpty()) {
        QMessageBox kutu(QMessageBox::Warning, windowTitle(),
                         QStringLiteral("Ayarlar kaydedildi, ancak yedek alınamadı:\n") +
                             s.yedekHatasi,
                         QMessageBox::Ok, this);
        kutu.setObjectName(QStringLiteral("msgYedekHatasi"));
        kutu.exec();
    }
    accept();
}

void GenelAyarEkrani::redGoster(const AyarKaydi::Sonuc& s) {
    switch (s.red) {
    case AyarKaydi::Red::FasonVeSevkiyatci:
        genel_->fasonVeSevkiyatciyiKapat();
        break;
    case AyarKaydi::Red::BagliAlanYok:
        sekmeler_->setCurrentWidget(genel_);
        genel_->alanListesi()->setFocus();
        break;
    case AyarKaydi::Red::NetYoluYanlis:
        veri_->netYoluDenetle();
        break;
    case AyarKaydi::Red::VardiyaHatali:
        sekmeler_->setCurrentWidget(genel_);
        break;
    case AyarKaydi::Red::PortCakisiyor:
        kt::Bildirim::goster(QString(), s.mesaj, Qt::red, 10);
        return;
    case AyarKaydi::Red::SqliteAcilamadi:
        QMessageBox::warning(this, windowTitle(), QString(s.mesaj).replace(u'\r', u'\n'));
        return;
    default:
        break;
    }
    bildir(s.baslik, s.mesaj);
}

void GenelAyarEkrani::mailKaydet() {
    Ayarlar yeni = baglam_.ayarlar;
    mail_->mailOku(yeni);
    const AyarKaydi::Sonuc s = AyarKaydi::mailKaydet(baglam_, yeni);
    if (s.red == AyarKaydi::Red::MailAdresiHatali) {
        kt::Bildirim::goster(s.baslik, s.mesaj, Qt::red, 10);
        mail_->adresHatali();
        return;
    }
    if (!s.tamam()) {
        bildir(s.baslik, s.mesaj);
        return;
    }
    mail_->mailKaydedildi();
}

void GenelAyarEkrani::portKontrol() {
    Ayarlar a = baglam_.ayarlar;
    haberlesme_->oku(a);
    const QStringList kapali = PortKontrolu::acilamayanlar(a);
    haberlesme_->portlariKapat(kapali);
    sayac_->tartiPanel()->kapat(kapali);
}

void GenelAyarEkrani::tablolariSifirla(const QString& soru, const std::function<void()>& islem,
                                       const QString& baslik, const QString& mesaj) {
    if (!baglam_.sqliteModu || !baglam_.veritabani) {
        // The server is shared by every station: it is never emptied from here.
        bildir(QStringLiteral("HATA"), QStringLiteral("YANLIZ SQLLITE ÇALIŞIR"));
        return;
    }
    if (!kt::Sor(this, windowTitle(), soru))
        return;
    if (kt::KayitDene(islem))
        kt::Bildirim::goster(baslik, mesaj, Qt::yellow, 10);
    sayaclariYukle();
}

void GenelAyarEkrani::herseyiSifirla() {
    if (!baglam_.sqliteModu || !baglam_.veritabani) {
        bildir(QStringLiteral("HATA"), QStringLiteral("YANLIZ SQLLITE ÇALIŞIR"));
        return;
    }
    if (!kt::Sor(this, windowTitle(),
                 QStringLiteral("DIKKAT...! MUSTERI VE KULLANICI VERILERI HARIÇ TUM VERILER "
                                "SIFIRLANACAK VE VARSAYILAN AYARLARA DONDURELECEK EMIN MISINIZ?")))
        return;
    if (!AnaSifrePenceresi::onaylandi(baglam_.ayarlar.YoneticiKod, this))
        return;
    if (!kt::KayitDene([this] { YonetimDeposu(*baglam_.veritabani).herseyiSifirla(); }))
        return;
    baglam_.siradakiSevkNo = 1;
    baglam_.siradakiTopNo = 1;
    AyarYazici(baglam_.ayarlar, baglam_.ayarDosyasi()).yaz(AyarAlanlari::SevkNo, qint64(1));
    kt::Bildirim::goster(QStringLiteral("SIFIRLANDI"), QStringLiteral("Datalar sifir"), Qt::yellow,
                         10);
    sayaclariYukle();
}

void GenelAyarEkrani::tumVerileriSil() {
    if (baglam_.ayarlar.NetBool) {
        // Every station works on the shared file: it is never deleted from one of them.
        bildir(QStringLiteral("HATA"),
               QStringLiteral("AĞ MODUNDA TÜM VERİLER SİLİNEMEZ\rOrtak veritabanı: ") +
                   baglam_.veritabaniDosyasi());
        return;
    }
    if (!kt::Sor(
            this, windowTitle(),
            QStringLiteral("DIKKAT...! HERŞEY SIFIRLANACAK VE PROGRAM KAPANMASINI EMIN MISINIZ?")))
        return;
    ortam_.tumVerileriSilVeKapat();
}

void GenelAyarEkrani::stokEkrani(bool cikis) {
    if (!baglam_.veritabani)
        return;
    if (cikis) {
        FasoncuSevkEkrani ekran(*baglam_.veritabani, baglam_.ayarlar.Sol, baglam_.programKlasoru,
                                this);
        ekran.exec();
    } else {
        StokAlmaEkrani ekran(*baglam_.veritabani, baglam_.ayarlar.Sol, this);
        ekran.exec();
    }
}

void GenelAyarEkrani::kayitIsaretiniSil() {
    const KayitIsareti isaret(baglam_.veritabaniKlasoru);
    if (isaret.sil())
        return;
    kt::HataLogla(QStringLiteral("save marker not removed: ") + isaret.yol());
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Kayıt işareti silinemedi:\n") + isaret.yol() +
                             QStringLiteral("\nDosyanın izinlerini ve ağ bağlantısını kontrol "
                                            "edin."));
}

void GenelAyarEkrani::sunucuyaKopyala() {
    if (!veri_->kendiPc()) {
        bildir(QStringLiteral("HATA"), QStringLiteral("KENDI PC de Olmalı"));
        return;
    }
    if (!kt::Sor(this, windowTitle(),
                 QStringLiteral("DİKKAT...BILGISAYARDAKI DATALAR SILINECEK\rVE YENI DATALAR ANA "
                                "MAKINADAN ALACAK \rİŞLEMI YAPMAKDAN EMIN MISINIZ ?")))
        return;
    // The worker reads its own copy of the context while this window goes on.
    SunucuyaKopyaPenceresi pencere(this);
    const SunucuyaKopyaPenceresi::Sonuc sonuc = pencere.calistir(
        [baglam = baglam_, &ortam = ortam_](Veritabani& yerel, Veritabani& sunucu, QString* mesaj) {
            return KopyaBaglantilari(baglam, ortam).ac(yerel, sunucu, mesaj);
        });
    if (!sonuc.kopya) {
        bildir(QStringLiteral("HATA"), sonuc.acilmaHatasi);
        return;
    }
    const SunucuyaKopya::Sonuc& s = *sonuc.kopya;
    if (s.durduruldu)
        kt::Bildirim::goster(QStringLiteral("AKTARIM DURDURULDU"), s.ozet(), Qt::yellow, 100);
    else if (!s.tamam)
        kt::HataBildir(QStringLiteral("AKTARIM DURDU"), s.hata, s.hata + u'\r' + s.ozet());
    else
        kt::Bildirim::goster(QStringLiteral("IŞLEM BITI"), s.ozet(), Qt::yellow, 100);
}

void GenelAyarEkrani::simdiDenetle() {
    if (!ortam_.internetVar()) {
        genel_->durumYanSon(QStringLiteral("INTERNETE BAĞLANTI YOK"));
        return;
    }
    if (baglam_.ayarlar.GuncellemeAdresi.isEmpty()) {
        bildir(QStringLiteral("GÜNCELLEME"), QStringLiteral("GÜNCELLEME ADRESI TANIMLI DEĞIL"));
        return;
    }
    // The answer may come after the screen has closed.
    QPointer<GenelAyarEkrani> ben(this);
    ortam_.surumDenetle([ben](const QString&) {
        if (ben)
            ben->bildir(QStringLiteral("Güncel Program"), QStringLiteral(" Ver. : ") +
                                                              ben->baglam_.dosyaSurumu +
                                                              QStringLiteral(" Son Versiyondur."));
    });
}

void GenelAyarEkrani::destek() {
    if (!ortam_.internetVar()) {
        bildir(QStringLiteral("BAĞLANTI YOK"),
               QStringLiteral("INTERNET BAĞLANTISI YOK \rLütfen kontrol edin .."));
        return;
    }
    QDesktopServices::openUrl(
        QUrl(kt::DestekAdresiOku(baglam_.programKlasoru, baglam_.programAdi)));
}

void GenelAyarEkrani::yardimIndir() {
    // The pages come with the program; nothing is fetched from elsewhere.
    ortam_.yardimSayfalariniKur();
    if (kt::YardimVar()) {
        genel_->dugme(QStringLiteral("btnYardimIndir"))->hide();
        return;
    }
    if (!ortam_.internetVar()) {
        genel_->durumYanSon(QStringLiteral("INTERNETE BAĞLANTI YOK"));
        return;
    }
    if (!baglam_.ayarlar.IndirmeSayfasi.isEmpty())
        QDesktopServices::openUrl(QUrl(baglam_.ayarlar.IndirmeSayfasi));
    else
        bildir(QStringLiteral("YARDIM"), QStringLiteral("YARDIM DOSYASI BULUNAMADI"));
}

void GenelAyarEkrani::sesKayit() {
    if (kaydedici_->kaydediyor()) {
        if (!kaydedici_->durdur())
            bildir(QStringLiteral("HATA"), QStringLiteral("SES DOSYASI YAZILAMADI"));
        genel_->setSesKaydiSuruyor(false);
        return;
    }
    if (!kt::Sor(this, windowTitle(), QStringLiteral("SES Kaydetmek Ister misiniz?")))
        return;
    QString dosya =
        QFileDialog::getSaveFileName(this, QStringLiteral("SES Kayıt"),
                                     QDir(baglam_.programKlasoru).filePath(QStringLiteral("SOUND")),
                                     QStringLiteral("WAV files (*.wav)"));
    if (dosya.isEmpty())
        return;
    if (!dosya.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        dosya += QStringLiteral(".wav");
    if (!SesKaydedici::girisVar()) {
        bildir(QStringLiteral("HATA"), QStringLiteral("SES GİRİŞİ BULUNAMADI"));
        return;
    }
    QMessageBox::information(
        this, windowTitle(),
        QStringLiteral("OK tusuna basarak SES kaydetmeye baslayin %1").arg(dosya));
    QString hata;
    if (!kaydedici_->baslat(dosya, &hata)) {
        bildir(QStringLiteral("HATA"), hata);
        return;
    }
    genel_->setSesKaydiSuruyor(true);
}
