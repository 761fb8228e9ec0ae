#include "topsorguekrani.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/reports/sevkrapordeposu.h"
#include "core/reports/topsorgusu.h"
#include "core/reports/topyerimodeli.h"
#include "core/stock/stokcikisi.h"
#include "core/util/yardimkonulari.h"
#include "sevkdetayekrani.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TopSorguEkrani::TopSorguEkrani(UygulamaBaglami& baglam, QWidget* parent)
    : QDialog(parent), baglam_(baglam), barkod_(new QLineEdit(this)), cevap_(new QLabel(this)),
      model_(new TopYeriModeli(this)), izgara_(new VeriIzgarasi(this)) {
    setObjectName(QStringLiteral("TFormTopSorgu"));
    setWindowTitle(QStringLiteral("Top Sorgula"));
    detayAcici_ = [this](const SevkRaporSatiri& sevk) {
        SevkDetayEkrani detay(baglam_, sevk, this);
        detay.exec();
    };
    kur();
    resize(900, 360);
}

void TopSorguEkrani::kur() {
    auto* duzen = new QVBoxLayout(this);
    auto* giris = new QHBoxLayout;
    auto* etiket = new QLabel(QStringLiteral("Barkod :"), this);
    barkod_->setObjectName(QStringLiteral("edtBarkod"));
    barkod_->setPlaceholderText(QStringLiteral("Barkodu okutun veya yazın"));
    barkod_->setMaxLength(30);
    giris->addWidget(etiket);
    giris->addWidget(barkod_, 1);
    duzen->addLayout(giris);
    cevap_->setObjectName(QStringLiteral("lblCevap"));
    cevap_->setWordWrap(true);
    QFont kalin = cevap_->font();
    kalin.setBold(true);
    cevap_->setFont(kalin);
    duzen->addWidget(cevap_);
    izgara_->setObjectName(QStringLiteral("izgaraTop"));
    izgara_->setModel(model_);
    duzen->addWidget(izgara_, 1);
    duzen->addLayout(kt::DugmeSatiri(
        this, {
                  {"btnSorgula", QStringLiteral("&Sorgula"), QStringLiteral("Bul"),
                   [this] { sorgula(); }},
                  {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
                   [this] { kt::YardimAc(kt::Yardim::TopSorgu, this); }},
                  {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
              }));
    connect(barkod_, &QLineEdit::returnPressed, this, &TopSorguEkrani::sorgula);
    connect(izgara_, &VeriIzgarasi::satirCiftTiklandi, this, &TopSorguEkrani::sevkiAc);
}

void TopSorguEkrani::sorgula() {
    const QString barkod = barkod_->text().trimmed();
    QList<TopYeri> yerler;
    const TopSorgusu sorgu(*baglam_.veritabani, StokCikisi::DosyaYolu(baglam_.programKlasoru));
    if (!barkod.isEmpty() && !kt::KayitDene([&] { yerler = sorgu.sorgula(barkod); })) {
        cevap_->setText(QStringLiteral("Sorgu yapılamadı; veritabanı cevap vermedi."));
        model_->setKayitlar({});
        return;
    }
    model_->setKayitlar(yerler);
    cevap_->setText(TopSorgusu::Cevap(barkod, yerler));
    barkod_->selectAll();
    barkod_->setFocus();
}

bool TopSorguEkrani::sevkiAc(int satir) {
    const TopYeri* yer = model_->kayit(satir);
    if (!yer || yer->tur != TopYeri::Tur::Sevkte)
        return false;
    std::optional<SevkRaporSatiri> sevk;
    if (!kt::KayitDene([&] { sevk = SevkRaporDeposu(*baglam_.veritabani).sevk(yer->sevkNo); }) ||
        !sevk)
        return false;
    detayAcici_(*sevk);
    return true;
}
