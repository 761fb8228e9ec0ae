#include "musform.h"

#include "core/customers/musterideposu.h"
#include "desensayfasi.h"
#include "musterisayfasi.h"
#include "ui/widgets/vos_dialog.h"

#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TMusForm::TMusForm(Veritabani& vt, QWidget* parent)
    : QDialog(parent), depo_(std::make_unique<MusteriDeposu>(vt)), bildirim_(new TVos_Dialog(this)),
      sayfalar_(new QTabWidget(this)),
      musteriSayfasi_(new MusteriSayfasi(*depo_, *bildirim_, this)),
      desenSayfasi_(new DesenSayfasi(*depo_, *bildirim_, this)) {
    setObjectName(QStringLiteral("TMusForm"));
    setWindowTitle(QStringLiteral("Müsteri Tanimlama Formu"));
    sayfalar_->setObjectName(QStringLiteral("sayfalar"));
    sayfalar_->addTab(musteriSayfasi_, QStringLiteral("Müsteri Kaydi"));
    sayfalar_->addTab(desenSayfasi_, QStringLiteral("Desen Islemleri"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sayfalar_);
    resize(900, 560);

    connect(musteriSayfasi_, &MusteriSayfasi::musterilerDegisti, this, &TMusForm::yukle);
    connect(musteriSayfasi_, &MusteriSayfasi::kapatIstendi, this, &QDialog::accept);
    connect(desenSayfasi_, &DesenSayfasi::kapatIstendi, this, &QDialog::accept);
    // The first load waits until the window is on screen.
    QTimer::singleShot(200, this, &TMusForm::yukle);
}

TMusForm::~TMusForm() = default;

void TMusForm::yukle() {
    const QStringList adlar = musteriSayfasi_->yukle();
    desenSayfasi_->yukle(adlar);
}
