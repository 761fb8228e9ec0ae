/*
 * Builds the mail settings page, loads it from an Ayarlar with doldur and writes it back in two
 * parts. oku takes the packing heading and the three export choices for the screen's main save.
 * mailOku takes the SMTP and message fields only when the page's own button raises
 * mailKaydetIstendi. The page stores nothing itself: its owner answers the signal, then calls
 * mailKaydedildi after a save or adresHatali when the sender address is rejected.
 */
#include "mailsayfasi.h"

#include "core/config/ayarlar.h"
#include "ikisecenek.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MailSayfasi::MailSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabMail"));
    sevkBaslik_ = alan(QStringLiteral("edtSevkBaslik"));
    host_ = alan(QStringLiteral("edtMailHost"));
    kimlik_ = alan(QStringLiteral("edtMailKimlik"));
    sifre_ = alan(QStringLiteral("edtMailSifre"), true);
    atan_ = alan(QStringLiteral("edtMailAtan"));
    konu_ = alan(QStringLiteral("edtMailKonu"));
    cc_ = alan(QStringLiteral("edtMailCC"));
    dosya_ = alan(QStringLiteral("edtMailDosya"));
    // Five body lines named edtMailYazi1 to edtMailYazi5. doldur and mailOku index
    // Ayarlar::MailYazi at the same positions, so that array needs at least five entries.
    for (std::size_t i = 0; i < yazi_.size(); ++i)
        yazi_[i] = alan(QStringLiteral("edtMailYazi%1").arg(i + 1));
    kayit_ = new QPushButton(QStringLiteral("  &Kayıt"), this);
    kayit_->setObjectName(QStringLiteral("btnMailKayit"));
    // Each IkiSecenek holds one boolean setting: doldur sets it with setAcik and oku reads it back
    // with acik.
    exNokta_ = new IkiSecenek(QStringLiteral("Vilgül"), QStringLiteral("Nokta"),
                              QStringLiteral("ExNokta"), this);
    exKg_ = new IkiSecenek(QStringLiteral("Gösterme"), QStringLiteral("Göster"),
                           QStringLiteral("ExKg"), this);
    excelDuzgun_ =
        new IkiSecenek(QStringLiteral("Düzgün Aktar"), QStringLiteral("Sayı olarak Aktar"),
                       QStringLiteral("ExcelDuzgun"), this);

    auto* mail = new QGroupBox(this);
    auto* form = new QFormLayout(mail);
    form->addRow(QStringLiteral("Sevkiyat Başlığı :"), sevkBaslik_);
    form->addRow(QStringLiteral("SMTP Server"), host_);
    form->addRow(QStringLiteral("Kimlik:"), kimlik_);
    form->addRow(QStringLiteral("Şifre"), sifre_);
    form->addRow(QStringLiteral("Bizim Mail Adres"), atan_);
    form->addRow(QStringLiteral("Konu Başlıgı"), konu_);
    form->addRow(QStringLiteral("CC"), cc_);
    form->addRow(QStringLiteral("Ekler"), dosya_);
    // The body lines have no label, so they stack as one block under the attachments field.
    for (QLineEdit* satir : yazi_)
        form->addRow(QString(), satir);
    form->addRow(QString(), kayit_);

    auto* excel = new QGroupBox(QStringLiteral(" :. Excel Akrarma Format Ayarı .: "), this);
    auto* excelFormu = new QFormLayout(excel);
    excelFormu->addRow(QStringLiteral("Metraj Bilgisinde  ==>"), exNokta_);
    excelFormu->addRow(QStringLiteral("Ağırlık Bilgisini     ==>"), exKg_);
    excelFormu->addRow(QString(), excelDuzgun_);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(mail);
    duzen->addWidget(excel);
    duzen->addStretch();
    // The button only emits a signal; reading and storing the mail fields is left to whoever
    // handles mailKaydetIstendi.
    connect(kayit_, &QPushButton::clicked, this, &MailSayfasi::mailKaydetIstendi);
}

// Every field is parented to the page and goes with it. gizli masks the password on screen, while
// text() still returns it in full.
QLineEdit* MailSayfasi::alan(const QString& ad, bool gizli) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ad);
    if (gizli)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

void MailSayfasi::doldur(const Ayarlar& a) {
    sevkBaslik_->setText(a.SevkBaslik);
    host_->setText(a.MailHost);
    kimlik_->setText(a.MailKimlik);
    sifre_->setText(a.MailSifre);
    atan_->setText(a.MailAtan);
    konu_->setText(a.MailKonu);
    cc_->setText(a.MailCC);
    dosya_->setText(a.MailDosya);
    for (std::size_t i = 0; i < yazi_.size(); ++i)
        yazi_[i]->setText(a.MailYazi[i]);
    exNokta_->setAcik(a.Ex_Nokta);
    exKg_->setAcik(a.Ex_Kg);
    excelDuzgun_->setAcik(a.ExcelDuzgun);
}

// Leaves the mail fields of a untouched, so the main save cannot overwrite mail values that were
// not saved with their own button.
void MailSayfasi::oku(Ayarlar& a) const {
    a.SevkBaslik = sevkBaslik_->text();
    a.Ex_Nokta = exNokta_->acik();
    a.Ex_Kg = exKg_->acik();
    a.ExcelDuzgun = excelDuzgun_->acik();
}

void MailSayfasi::mailOku(Ayarlar& a) const {
    a.MailHost = host_->text();
    a.MailKimlik = kimlik_->text();
    a.MailSifre = sifre_->text();
    a.MailAtan = atan_->text();
    a.MailKonu = konu_->text();
    a.MailCC = cc_->text();
    a.MailDosya = dosya_->text();
    for (std::size_t i = 0; i < yazi_.size(); ++i)
        a.MailYazi[i] = yazi_[i]->text();
}

// After a successful mail save the button disappears; nothing here shows it again.
void MailSayfasi::mailKaydedildi() {
    kayit_->hide();
}

// Moves the cursor to the sender address so the operator can correct it.
void MailSayfasi::adresHatali() {
    atan_->setFocus();
}
