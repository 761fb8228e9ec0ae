#include "anasifrepenceresi.h"

#include "core/admin/sifreozeti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AnaSifrePenceresi::AnaSifrePenceresi(QWidget* parent)
    : QDialog(parent), sifre_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TFormSifre"));
    setWindowTitle(QStringLiteral("ANA SIFRE"));
    sifre_->setObjectName(QStringLiteral("edtSifre"));
    sifre_->setEchoMode(QLineEdit::Password);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* d = new QVBoxLayout(this);
    d->addWidget(new QLabel(QStringLiteral("Yonetici Sifresini Giriniz"), this));
    d->addWidget(sifre_);
    d->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> AnaSifrePenceresi::sor(QWidget* parent) {
    AnaSifrePenceresi pencere(parent);
    pencere.exec();
    return pencere.sonuc();
}

std::optional<QString> AnaSifrePenceresi::sonuc() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return sifre_->text();
}

bool AnaSifrePenceresi::onaylandi(const QString& yoneticiOzeti, QWidget* parent) {
    const std::optional<QString> kod = sor(parent);
    return kod && SifreOzeti::dogrula(*kod, yoneticiOzeti);
}
