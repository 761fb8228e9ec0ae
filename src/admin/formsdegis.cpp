/*
 * A dialog that takes a new password for the user named in its top label and hands it to the user
 * store when Kayıt is pressed; Vazgeç closes it as rejected. The field hides what is typed and
 * takes at most twelve characters.
 */
#include "admin/formsdegis.h"

#include "admin/kullanicideposu.h"
#include "util/bildirim.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormSDegis::TFormSDegis(KullaniciDeposu& depo, const QString& ad, QWidget* parent)
    : QDialog(parent), depo_(depo), ad_(ad), sifre_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TFormSDegis"));
    setWindowTitle(QStringLiteral("Yeni Şifre Tanımı."));
    auto* adEtiketi = new QLabel(ad, this);
    adEtiketi->setObjectName(QStringLiteral("lblAd"));
    sifre_->setObjectName(QStringLiteral("edtYeniSifre"));
    sifre_->setMaxLength(12);
    sifre_->setEchoMode(QLineEdit::Password);
    auto* kayit = new QPushButton(QStringLiteral("Kayıt"), this);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    // Name label across both columns on row 0, the password on row 1, the two buttons on row 2.
    auto* d = new QGridLayout(this);
    d->addWidget(adEtiketi, 0, 0, 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Yeni Şifre :"), this), 1, 0);
    d->addWidget(sifre_, 1, 1);
    d->addWidget(kayit, 2, 0);
    d->addWidget(vazgec, 2, 1);
    connect(kayit, &QPushButton::clicked, this, &TFormSDegis::kayit);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

// The store's verdict decides what follows. An empty password shows a grey notice and keeps the
// text. A password the store reports as in use clears the field and shows a yellow HATA notice.
// Only a changed password accepts and closes the dialog; the other two leave it open for another
// try.
void TFormSDegis::kayit() {
    switch (depo_.sifreDegistir(ad_, sifre_->text())) {
    case KullaniciDeposu::SifreSonucu::Bos:
        kt::Bildirim::goster({}, QStringLiteral("Şifre Girilmemış ."), Qt::gray);
        return;
    case KullaniciDeposu::SifreSonucu::Kullanimda:
        sifre_->clear();
        kt::Bildirim::goster(QStringLiteral("HATA"), QStringLiteral("Geçersiz Sifre"), Qt::yellow);
        return;
    case KullaniciDeposu::SifreSonucu::Degisti:
        accept();
        return;
    }
}
