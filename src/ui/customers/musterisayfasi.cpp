#include "musterisayfasi.h"

#include "core/customers/musterideposu.h"
#include "core/customers/musteridogrulama.h"
#include "core/customers/musteritablomodeli.h"
#include "core/db/kayitdene.h"
#include "core/station/etikettasmasi.h"
#include "core/util/bildirim.h"
#include "core/util/yardimkonulari.h"
#include "sayfaparcalari.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/entersekmesi.h"
#include "ui/widgets/satiradi.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

MusteriSayfasi::MusteriSayfasi(MusteriDeposu& depo, ZamanliBildirim& bildirim,
                               const Ayarlar* ayarlar, QWidget* parent)
    : QWidget(parent), depo_(depo), bildirim_(bildirim), ayarlar_(ayarlar),
      model_(new MusteriTabloModeli(this)), enter_(new EnterSekmesi(this)),
      secici_(new QComboBox(this)),
      tablo_(SayfaParcalari::tablo(QStringLiteral("tblMusteriler"), model_, this)),
      sayi_(new QLabel(this)) {
    setObjectName(QStringLiteral("MusteriSayfasi"));
    secici_->setObjectName(QStringLiteral("cmbMusteriAdi"));
    secici_->setEditable(true);
    sayi_->setObjectName(QStringLiteral("lblMusteriSayisi"));

    ad_ = SayfaParcalari::alan(QStringLiteral("edtAd"), 90, enter_, this);
    adres_ = SayfaParcalari::alan(QStringLiteral("edtAdres"), 125, enter_, this);
    mail_ = SayfaParcalari::alan(QStringLiteral("edtMail"), 30, enter_, this);
    birimFiyat_ = SayfaParcalari::alan(QStringLiteral("edtBirimFiyat"), 13, enter_, this);
    birimFiyat_->setText(QStringLiteral("0"));
    kt::TutarKutusu(birimFiyat_);
    tel_ = SayfaParcalari::alan(QStringLiteral("edtTel"), 11, enter_, this);
    kt::SayisalKutu(tel_);
    tel_->setText(QStringLiteral("0"));
    yetkili_ = SayfaParcalari::alan(QStringLiteral("edtYetkili"), 25, enter_, this);
    const SayfaParcalari::Dugmeler d = SayfaParcalari::dugmeler(this);
    auto* ust = SayfaParcalari::secimSatiri(QStringLiteral("Müşteri Adı :"), secici_, d.sil, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Müşteri Adı :"), ad_);
    form->addRow(QStringLiteral("Müşteri Adresi :"), adres_);
    form->addRow(QStringLiteral("Mail Adresı :"), mail_);
    form->addRow(QStringLiteral("Kupon Birim Fiyat :"), birimFiyat_);
    form->addRow(QStringLiteral("Tel :"), tel_);
    form->addRow(QStringLiteral("Yetkili :"), yetkili_);
    kt::SatirAdlariniVer(form);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(tablo_, 1);
    duzen->addLayout(form);
    duzen->addLayout(d.sira);
    duzen->addWidget(sayi_);

    connect(d.ekle, &QPushButton::clicked, this, &MusteriSayfasi::ekleTiklandi);
    connect(d.sil, &QPushButton::clicked, this, &MusteriSayfasi::silTiklandi);
    connect(d.kapat, &QPushButton::clicked, this, &MusteriSayfasi::kapatIstendi);
    connect(d.yardim, &QPushButton::clicked, this,
            [this] { kt::YardimAc(kt::Yardim::Musteri, this); });
    // The row moved to, by a click or by the keyboard, fills the fields; focus
    // alone makes a row current without selecting it and fills nothing.
    connect(tablo_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& hucre) {
                if (tablo_->selectionModel()->isRowSelected(hucre.row(), {}))
                    satirSecildi(hucre);
            });
    connect(tablo_, &QTableView::clicked, this, &MusteriSayfasi::satirSecildi);
    connect(tablo_, &QTableView::doubleClicked, this, &MusteriSayfasi::satirSecildi);
    connect(mail_, &QLineEdit::textEdited, this, &MusteriSayfasi::mailDegisti);
}

QStringList MusteriSayfasi::yukle() {
    QStringList adlar;
    kt::KayitDene([&] {
        const QList<MusteriKaydi> musteriler = depo_.aktifMusteriler();
        for (const MusteriKaydi& m : musteriler) {
            if (!adlar.contains(m.ad))
                adlar.append(m.ad);
        }
        model_->setKayitlar(musteriler);
        sayi_->setText(QStringLiteral("Tanimli Musteri Sayisi : %1").arg(musteriler.size()));
    });
    const QString secili = secici_->currentText();
    secici_->clear();
    secici_->addItems(adlar);
    secici_->setEditText(secili);
    return adlar;
}

MusteriKaydi MusteriSayfasi::girdi() const {
    MusteriKaydi m;
    m.ad = ad_->text();
    m.adres = adres_->text();
    m.mail = mail_->text();
    m.birimFiyat = birimFiyat_->text();
    m.tel = tel_->text();
    m.yetkili = yetkili_->text();
    return m;
}

void MusteriSayfasi::ekleTiklandi() {
    const MusteriKaydi m = girdi();
    switch (MusteriDogrulama::musteri(m)) {
    case MusteriDogrulama::Sonuc::EksikAd:
        SayfaParcalari::uyar(bildirim_, QStringLiteral("Eksik Veri"),
                             QStringLiteral("Lütfen Müsteri Unvanini Giriniz"));
        return;
    case MusteriDogrulama::Sonuc::GecersizMail:
        kt::Bildirim::goster(QString(), QStringLiteral("Mail adresi hatali"), Qt::red, 10);
        mail_->setFocus();
        mail_->selectAll();
        return;
    case MusteriDogrulama::Sonuc::GecersizFiyat:
        kt::Bildirim::goster(QString(), QStringLiteral("Birim fiyat hatali"), Qt::red, 10);
        birimFiyat_->setFocus();
        birimFiyat_->selectAll();
        return;
    case MusteriDogrulama::Sonuc::Tamam:
        break;
    }
    if (m.birimFiyat.trimmed().isEmpty())
        birimFiyat_->setText(QStringLiteral("0"));
    if (!kt::KayitDene([&] { depo_.musteriKaydet(m); }))
        return;
    if (ayarlar_)
        EtiketTasmasi::Bildir(QStringLiteral("Müşteri adı"),
                              EtiketTasmasi::musteri(*ayarlar_, m.ad));
    emit musterilerDegisti();
    alanlariTemizle();
}

void MusteriSayfasi::alanlariTemizle() {
    for (QLineEdit* kutu : {ad_, adres_, mail_, birimFiyat_, tel_, yetkili_})
        kutu->clear();
}

void MusteriSayfasi::silTiklandi() {
    const QString secim = secici_->currentText();
    if (secim.trimmed().isEmpty()) {
        SayfaParcalari::uyar(bildirim_, QStringLiteral("HATA"),
                             QStringLiteral("MÜSTERI ADI SEÇILMEMIS\rLütfen kontrol edin .."));
        secici_->setFocus();
        return;
    }
    std::optional<MusteriKaydi> musteri;
    if (!kt::KayitDene([&] { musteri = depo_.musteriBul(secim); }))
        return;
    if (!musteri) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("      Bu Müsteri Bulunamadi \nMüsteri Adi : ") +
                                     secim + QStringLiteral("\nLütfen Kontrol Ediniz.."));
        return;
    }
    if (!kt::Sor(this, windowTitle(),
                 u'\'' + secim + QStringLiteral("' adli müsteriyi silmek istedigine emin misin?")))
        return;
    if (!kt::KayitDene([&] { depo_.musteriyiBirak(*musteri); }))
        return;
    secici_->setEditText(QString());
    emit musterilerDegisti();
}

void MusteriSayfasi::satirSecildi(const QModelIndex& hucre) {
    const MusteriKaydi* m = model_->kayit(hucre.row());
    if (!m)
        return;
    ad_->setText(m->ad);
    secici_->setEditText(m->ad);
    adres_->setText(m->adres);
    mail_->setText(m->mail);
    mailDegisti(m->mail);
    birimFiyat_->setText(m->birimFiyat);
    tel_->setText(m->tel);
    yetkili_->setText(m->yetkili);
}

void MusteriSayfasi::mailDegisti(const QString& metin) {
    QPalette p = mail_->palette();
    p.setColor(QPalette::Base, MusteriDogrulama::mailRengiGecerli(metin)
                                   ? QColor(0xff, 0xff, 0xe0)
                                   : QColor(0xff, 0xd8, 0xd8));
    mail_->setPalette(p);
}
