#include "yedekgeriyuklemeekrani.h"

#include "core/admin/yedekgunumodeli.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/util/hatabildirimi.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"

#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kGeriYuklemeBasligi = QStringLiteral("Yedekten Geri Yükle");

QString YedekOzeti(const YedekGunu& y) {
    const QString gun = YedekGunuModeli::zamanMetni(y) +
                        (y.oncekiVeriMi() ? QStringLiteral(" geri yükleme öncesi veriler")
                                          : QStringLiteral(" tarihli yedek"));
    if (!y.okunabildi)
        return gun + QStringLiteral(" (okunamadı)");
    return gun + QStringLiteral(" (") + QString::number(y.sevkSayisi) +
           QStringLiteral(" sevk, son sevk no ") +
           (y.sonSevkNo ? QString::number(*y.sonSevkNo) : QStringLiteral("yok")) + u')';
}

} // namespace

YedekGeriYuklemeEkrani::YedekGeriYuklemeEkrani(UygulamaBaglami& baglam, QWidget* parent)
    : QDialog(parent), baglam_(baglam), model_(new YedekGunuModeli(this)),
      izgara_(new VeriIzgarasi(this)),
      geriYukle_(
          kt::AdliDugme(QStringLiteral("  &Geri Yükle"), QStringLiteral("btnGeriYukle"), this)),
      vazgec_(kt::AdliDugme(QStringLiteral("&Vazgeç"), QStringLiteral("btnVazgec"), this)),
      cubuk_(new QProgressBar(this)), durum_(new QLabel(this)) {
    setObjectName(QStringLiteral("YedekGeriYuklemeEkrani"));
    setWindowTitle(kGeriYuklemeBasligi);
    resize(680, 360);
    model_->setKayitlar(YedekGeriYukleme(baglam_).gunler());
    izgara_->setModel(model_);
    izgara_->setBosMetni(QStringLiteral("YEDEK BULUNAMADI"));
    geriYukle_->setEnabled(false);
    cubuk_->setObjectName(QStringLiteral("pbGeriYukleme"));
    cubuk_->hide();
    durum_->setObjectName(QStringLiteral("lblGeriYukleme"));
    auto* satir = new QHBoxLayout;
    satir->addWidget(durum_, 1);
    satir->addWidget(cubuk_, 1);
    satir->addWidget(geriYukle_);
    satir->addWidget(vazgec_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(new QLabel(QStringLiteral("Geri yüklenecek günü seçin:"), this));
    duzen->addWidget(izgara_, 1);
    duzen->addLayout(satir);
    connect(izgara_, &VeriIzgarasi::gecerliSatirDegisti, this,
            [this](int satir) { geriYukle_->setEnabled(model_->kayit(satir) != nullptr); });
    connect(izgara_, &VeriIzgarasi::satirCiftTiklandi, this, &YedekGeriYuklemeEkrani::geriYukle);
    connect(geriYukle_, &QPushButton::clicked, this, &YedekGeriYuklemeEkrani::geriYukle);
    connect(vazgec_, &QPushButton::clicked, this, &QDialog::reject);
}

void YedekGeriYuklemeEkrani::reject() {
    if (!yukleniyor_)
        QDialog::reject();
}

bool YedekGeriYuklemeEkrani::ac(UygulamaBaglami& baglam, QWidget* parent) {
    if (!baglam.sqliteModu) {
        QMessageBox::information(
            parent, kGeriYuklemeBasligi,
            QStringLiteral("SQL SERVER modunda veriler sunucudadır.\nGeri yükleme sunucunun kendi "
                           "yedeğinden, sunucu yöneticisi tarafından yapılır.\nBu programın "
                           "günlük yedekleri yalnız SQLite veritabanı içindir."));
        return false;
    }
    YedekGeriYuklemeEkrani ekran(baglam, parent);
    return ekran.exec() == QDialog::Accepted;
}

void YedekGeriYuklemeEkrani::geriYukle() {
    const YedekGunu* secili = model_->kayit(izgara_->gecerliSatir());
    if (!secili)
        return;
    const YedekGunu yedek = *secili;
    if (!kt::Sor(
            this, kGeriYuklemeBasligi,
            QStringLiteral("DİKKAT...! ") + YedekOzeti(yedek) +
                QStringLiteral(" geri yüklenecek.\rŞu anki veriler ") +
                QDir::toNativeSeparators(baglam_.veritabaniKlasoru) +
                QStringLiteral(
                    " klasörüne tarih ve saatiyle saklanacak.\rYükleme sürerken diğer istasyonlar "
                    "kayıt yapamaz.\rEMİN MİSİNİZ?")))
        return;
    sonucuBildir(ilerlemeyleYukle(yedek));
}

YedekGeriYukleme::Sonuc YedekGeriYuklemeEkrani::ilerlemeyleYukle(const YedekGunu& yedek) {
    yukleniyor_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{izgara_, geriYukle_, vazgec_})
        w->setEnabled(false);
    cubuk_->setRange(0, 0);
    cubuk_->show();
    durum_->setText(QStringLiteral("Yedek geri yükleniyor..."));
    // The copy runs on a thread of its own with its own copy of the context,
    // and the window answers meanwhile: nothing of this program runs inside
    // the copy's lock.
    YedekGeriYukleme::Sonuc s;
    QEventLoop bekle;
    const UygulamaBaglami baglam = baglam_;
    std::unique_ptr<QThread> is(QThread::create([this, &s, &baglam, yedek] {
        s = YedekGeriYukleme(baglam).geriYukle(yedek, [this](const CevrimiciYedek::Ilerleme& il) {
            QMetaObject::invokeMethod(this, [this, il] {
                durum_->setText(il.bekliyor ? QStringLiteral("Diğer istasyonların işini bitirmesi "
                                                             "bekleniyor...")
                                            : QStringLiteral("Yedek geri yükleniyor..."));
                cubuk_->setRange(0, std::max(il.toplam, 1));
                cubuk_->setValue(il.kopyalanan);
            });
        });
    }));
    connect(is.get(), &QThread::finished, &bekle, &QEventLoop::quit);
    is->start();
    bekle.exec();
    is->wait();
    yukleniyor_ = false;
    cubuk_->hide();
    durum_->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{izgara_, geriYukle_, vazgec_})
        w->setEnabled(true);
    return s;
}

void YedekGeriYuklemeEkrani::sonucuBildir(const YedekGeriYukleme::Sonuc& s) {
    using Durum = YedekGeriYukleme::Sonuc::Durum;
    const QString degismedi = QStringLiteral("\rVeritabanı değişmedi.");
    switch (s.durum) {
    case Durum::GeriYuklendi:
        break;
    case Durum::YedekBozuk:
        kt::HataBildir(QStringLiteral("YEDEK KULLANILAMAZ"),
                       s.yedek.dosya + QStringLiteral(": ") + s.hata, s.hata + degismedi);
        return;
    case Durum::KayitSuruyor:
        kt::HataBildir(QStringLiteral("VERİTABANI MEŞGUL"),
                       QStringLiteral("Geri yükleme: sevk kaydı sürüyor: ") + s.hata,
                       s.hata +
                           QStringLiteral(" istasyonu sevk kaydediyor. Bitince tekrar "
                                          "deneyin.") +
                           degismedi);
        return;
    case Durum::SqlServerModu:
    case Durum::Yapilamadi:
        kt::HataBildir(QStringLiteral("GERİ YÜKLENEMEDİ"),
                       QStringLiteral("Geri yükleme: ") + s.yedek.dosya + QStringLiteral(": ") +
                           s.hata,
                       s.hata + degismedi);
        return;
    }
    // The numbers the running program holds follow the restored file.
    bool ayarYazildi = true;
    const bool sayaclarOkundu =
        kt::KayitDene([&] { ayarYazildi = YedekGeriYukleme::sayaclariYenile(baglam_); });
    if (!ayarYazildi)
        kt::HataBildir(QStringLiteral("AYAR DOSYASI YAZILAMADI"),
                       QStringLiteral("Geri yükleme: [Sayac] SevkNo yazılamadı: ") +
                           baglam_.ayarDosyasi(),
                       QStringLiteral("Sevk sayacı ayar dosyasına yazılamadı."));
    QString metin = YedekOzeti(s.yedek) + QStringLiteral(" geri yüklendi.\nÖnceki veriler: ") +
                    QDir::toNativeSeparators(s.oncekiDosya) +
                    QStringLiteral("\n(Bu ekranda \"Geri yükleme öncesi\" olarak listelenir.)");
    if (sayaclarOkundu)
        metin += QStringLiteral("\nSıradaki sevk no: %1, sıradaki top no: %2")
                     .arg(baglam_.siradakiSevkNo)
                     .arg(baglam_.siradakiTopNo);
    if (s.isaretKaldi)
        metin += QStringLiteral("\nKayıt işareti silinemedi: menüden \"Data Ac\" ile silin.");
    QMessageBox::information(this, kGeriYuklemeBasligi, metin);
    accept();
}
