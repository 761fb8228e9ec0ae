#include "kullanicisayfasi.h"

#include "core/admin/kullanicimodeli.h"
#include "core/db/kayitdene.h"
#include "core/db/veritabani.h"
#include "sifredegisimpenceresi.h"
#include "ui/widgets/saltokunurtablo.h"
#include "ui/widgets/sescal.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/zamanlibildirim.h"
#include "yetkidegisimpenceresi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

namespace {

QPushButton* dugme(const QString& metin, const char* ad, QWidget* ust) {
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(QLatin1String(ad));
    return d;
}

// A refused " K&ayıt" or " &Sil ": the reason stays until the operator closes
// it, where a slide-up notice would be gone before it is read.
void reddet(QWidget* ust, const QString& baslik, const QString& neden) {
    QMessageBox::warning(ust, baslik, neden);
}

} // namespace

KullaniciSayfasi::KullaniciSayfasi(Veritabani& vt, QWidget* parent, QByteArray girisAnahtari)
    : QWidget(parent), vt_(vt), depo_(vt, std::move(girisAnahtari)),
      model_(new KullaniciModeli(this)), bildirim_(new ZamanliBildirim(this)),
      ad_(new QLineEdit(this)), sifre_(new QLineEdit(this)),
      kayit_(dugme(QStringLiteral(" K&ayıt"), "btnKayit", this)),
      sil_(dugme(QStringLiteral(" &Sil "), "btnSil", this)),
      sifreDegistir_(dugme(QStringLiteral("Şifreyi Değiştir"), "btnSifreDegistir", this)),
      yetkiDegistir_(dugme(QStringLiteral("Yetkiyi Değiştir"), "btnYetkiDegistir", this)),
      tablo_(new QTableView(this)) {
    setObjectName(QStringLiteral("KullaniciSayfasi"));
    setWindowTitle(QStringLiteral(" Kullanıcı "));
    ad_->setObjectName(QStringLiteral("edtAd"));
    ad_->setMaxLength(8);
    sifre_->setObjectName(QStringLiteral("edtSifre"));
    sifre_->setMaxLength(6);
    sifre_->setEchoMode(QLineEdit::Password);

    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Kullanıcı :"), this), 0, 0);
    ust->addWidget(ad_, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Şifre :"), this), 1, 0);
    ust->addWidget(sifre_, 1, 1);
    const char* adlar[] = {"chkAdmin", "chkPlanlama", "chkSevkiyat", "chkRaporlama", "chkMakina"};
    const QString metinler[] = {QStringLiteral("Admin"), QStringLiteral("Planlama"),
                                QStringLiteral("Sevkiyat"), QStringLiteral("Raporlama"),
                                QStringLiteral("Makina")};
    auto* kutuSatiri = new QHBoxLayout;
    for (size_t i = 0; i < kutular_.size(); ++i) {
        kutular_[i] = new QCheckBox(metinler[i], this);
        kutular_[i]->setObjectName(QLatin1String(adlar[i]));
        kutuSatiri->addWidget(kutular_[i]);
    }
    ust->addLayout(kutuSatiri, 2, 0, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {kayit_, sil_, sifreDegistir_, yetkiDegistir_})
        dugmeler->addWidget(d);
    ust->addLayout(dugmeler, 3, 0, 1, 2);

    kt::SaltOkunurTabloKur(tablo_, QStringLiteral("tblKullanicilar"), model_);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(tablo_, 1);

    for (QPushButton* d : {sil_, sifreDegistir_, yetkiDegistir_})
        d->hide();
    connect(tablo_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KullaniciSayfasi::satirSecildi);
    connect(kayit_, &QPushButton::clicked, this, &KullaniciSayfasi::kayit);
    connect(sil_, &QPushButton::clicked, this, &KullaniciSayfasi::sil);
    connect(sifreDegistir_, &QPushButton::clicked, this, &KullaniciSayfasi::sifreDegistir);
    connect(yetkiDegistir_, &QPushButton::clicked, this, &KullaniciSayfasi::yetkiDegistir);
}

void KullaniciSayfasi::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    yenile();
}

void KullaniciSayfasi::yenile() {
    kt::KayitDene([&] { model_->setKayitlar(depo_.liste()); });
}

void KullaniciSayfasi::satirSecildi() {
    const Kullanici* k = model_->kayit(tablo_->currentIndex().row());
    if (!k)
        return;
    ad_->setText(k->ad);
    for (QPushButton* d : {sil_, sifreDegistir_, yetkiDegistir_})
        d->show();
}

void KullaniciSayfasi::kayit() {
    Yetkiler y{};
    for (size_t i = 0; i < kutular_.size(); ++i)
        y[i] = kutular_[i]->isChecked();
    using Sonuc = KullaniciDeposu::KayitSonucu;
    Sonuc sonuc{};
    const auto kaydet = [&](bool varsaGuncelle) {
        return kt::KayitDene(
            [&] { sonuc = depo_.kaydet(ad_->text(), sifre_->text(), y, varsaGuncelle); });
    };
    if (!kaydet(false))
        return; // what was typed stays for another try
    if (sonuc == Sonuc::AdKullanimda) {
        const QString soru = QStringLiteral("KULANICI : ") + ad_->text().trimmed() +
                             QStringLiteral(" zaten kayıtlı.\nŞifresi ve yetkileri "
                                            "değiştirilsin mi?");
        if (!kt::Sor(this, QString(), soru) || !kaydet(true))
            return;
    }
    switch (sonuc) {
    case KullaniciDeposu::KayitSonucu::Eksik:
    case KullaniciDeposu::KayitSonucu::AdKullanimda:
        return;
    case KullaniciDeposu::KayitSonucu::SonAdmin:
        reddet(this, QStringLiteral("HATA"),
               QStringLiteral("Son Admin kullanıcının Admin yetkisi kaldırılamaz."));
        return;
    case KullaniciDeposu::KayitSonucu::YetkiYok:
        reddet(this, QStringLiteral("HATA"), QStringLiteral("Yetki Seçilmemis. KONTROL EDIN"));
        return;
    case KullaniciDeposu::KayitSonucu::SifreKullanimda:
        sifre_->clear();
        sifre_->setFocus();
        reddet(this, QStringLiteral("HATA"),
               vt_.sqliteMi() ? QStringLiteral("Geçersiz Sifre")
                              : QStringLiteral("ŞIFRE KULLANILMAKTA, LÜTFEN BAŞKA ŞIFRE GİRİN."));
        return;
    case KullaniciDeposu::KayitSonucu::Eklendi:
    case KullaniciDeposu::KayitSonucu::Guncellendi:
        break;
    }
    yenile();
    ad_->clear();
    sifre_->clear();
}

void KullaniciSayfasi::sil() {
    kt::SesCal(QStringLiteral("Error"));
    const QString ad = ad_->text();
    if (ad.isEmpty()) {
        bildirim_->setBaslik(QStringLiteral("EKSIK VERI"));
        bildirim_->setMesaj(QStringLiteral("KULANICI GIRILMEMIS.\r LÜTFEN KONTROL EDINIZ..."));
        bildirim_->setTur(ZamanliBildirim::MesajTuru::Uyari);
        bildirim_->goster();
        ad_->setFocus();
        return;
    }
    if (!kt::Sor(this, QString(),
                 QStringLiteral("DIKKAT...!    KULANICI : ") + ad +
                     QStringLiteral(" LISTEDEN silinsin mi?")))
        return;
    using Sonuc = KullaniciDeposu::SilSonucu;
    Sonuc sonuc = Sonuc::Yok;
    if (!kt::KayitDene([&] { sonuc = depo_.sil(ad); }))
        return;
    if (sonuc == Sonuc::SonAdmin) {
        reddet(this, QStringLiteral("HATA"), QStringLiteral("Son Admin kullanıcı silinemez."));
        return;
    }
    if (sonuc == Sonuc::Silindi && !vt_.sqliteMi())
        ad_->clear();
    yenile();
    sil_->hide();
}

void KullaniciSayfasi::sifreDegistir() {
    const QString ad = ad_->text();
    SifreDegisimPenceresi::Girdi girdi{ad, [this, ad](const QString& sifre) {
                                           // Salted hashes never collide in the UNIQUE column, so
                                           // the check is ours; the server compares its hashes.
                                           bool kullanimda = false;
                                           kt::KayitDene([&] {
                                               kullanimda =
                                                   vt_.lehce() != Veritabani::Lehce::SqlServer &&
                                                   depo_.sifreKullanimda(sifre, ad);
                                           });
                                           return kullanimda;
                                       }};
    if (const std::optional<QString> yeni = SifreDegisimPenceresi::sor(std::move(girdi), this))
        kt::KayitDene([&] { depo_.sifreDegistir(ad, *yeni); });
}

void KullaniciSayfasi::yetkiDegistir() {
    YetkiDegisimPenceresi::Girdi girdi{ad_->text()};
    if (!kt::KayitDene([&] { girdi.yetkiler = depo_.yetkiler(girdi.ad).value_or(Yetkiler{}); }))
        return;
    const std::optional<Yetkiler> yeni = YetkiDegisimPenceresi::sor(girdi, this);
    using Sonuc = KullaniciDeposu::YetkiSonucu;
    Sonuc sonuc = Sonuc::YetkiYok;
    if (!yeni || !kt::KayitDene([&] { sonuc = depo_.yetkiDegistir(girdi.ad, *yeni); }))
        return;
    if (sonuc == Sonuc::SonAdmin)
        reddet(this, QStringLiteral("HATA"),
               QStringLiteral("Son Admin kullanıcının Admin yetkisi kaldırılamaz."));
    yenile();
}
