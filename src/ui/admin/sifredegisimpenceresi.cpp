/*
 * Asks for a new password for one user. The Kayıt button accepts only a non-empty value that the
 * optional kullanimda callback does not reject; otherwise it shows a notice and keeps the window
 * open. sor runs the window modally and returns the trimmed password, or nothing when the window
 * was not accepted.
 */
#include "sifredegisimpenceresi.h"

#include "core/admin/kullanicideposu.h"
#include "core/util/bildirim.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SifreDegisimPenceresi::SifreDegisimPenceresi(Girdi girdi, QWidget* parent)
    : QDialog(parent), girdi_(std::move(girdi)), sifre_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TFormSDegis"));
    setWindowTitle(QStringLiteral("Yeni Şifre Tanımı."));
    auto* adEtiketi = new QLabel(girdi_.ad, this);
    adEtiketi->setObjectName(QStringLiteral("lblAd"));
    sifre_->setObjectName(QStringLiteral("edtYeniSifre"));
    // The limit counts the untrimmed text, spaces included.
    sifre_->setMaxLength(KullaniciDeposu::kSifreEnCok);
    sifre_->setEchoMode(QLineEdit::Password);
    auto* kayit = new QPushButton(QStringLiteral("Kayıt"), this);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    auto* d = new QGridLayout(this);
    d->addWidget(adEtiketi, 0, 0, 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Yeni Şifre :"), this), 1, 0);
    d->addWidget(sifre_, 1, 1);
    d->addWidget(kayit, 2, 0);
    d->addWidget(vazgec, 2, 1);
    connect(kayit, &QPushButton::clicked, this, &SifreDegisimPenceresi::kayit);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> SifreDegisimPenceresi::sor(Girdi girdi, QWidget* parent) {
    SifreDegisimPenceresi pencere(std::move(girdi), parent);
    pencere.exec();
    return pencere.sonuc();
}

std::optional<QString> SifreDegisimPenceresi::sonuc() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    // Trimmed the same way as in kayit, so the value that was checked is the value returned.
    return sifre_->text().trimmed();
}

void SifreDegisimPenceresi::kayit() {
    const QString sifre = sifre_->text().trimmed();
    // Whitespace alone counts as empty, since "   " trims to "".
    if (sifre.isEmpty()) {
        kt::Bildirim::goster({}, QStringLiteral("Şifre Girilmemış ."), Qt::gray);
        return;
    }
    // The callback is optional; when it is unset, any non-empty password passes. A rejected
    // password is cleared so the operator types a new one.
    if (girdi_.kullanimda && girdi_.kullanimda(sifre)) {
        sifre_->clear();
        kt::Bildirim::goster(QStringLiteral("HATA"), QStringLiteral("Geçersiz Sifre"), Qt::yellow);
        return;
    }
    accept();
}
