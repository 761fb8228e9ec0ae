#include "musteriekrani.h"

#include "core/customers/musterideposu.h"
#include "desensayfasi.h"
#include "musterisayfasi.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

MusteriEkrani::MusteriEkrani(Veritabani& vt, QWidget* parent, const Ayarlar* ayarlar)
    : QDialog(parent), depo_(std::make_unique<MusteriDeposu>(vt)),
      bildirim_(new ZamanliBildirim(this)), sayfalar_(new QTabWidget(this)),
      musteriSayfasi_(new MusteriSayfasi(*depo_, *bildirim_, ayarlar, this)),
      desenSayfasi_(new DesenSayfasi(*depo_, *bildirim_, ayarlar, this)) {
    setObjectName(QStringLiteral("TMusForm"));
    setWindowTitle(QStringLiteral("Müsteri Tanimlama Formu"));
    sayfalar_->setObjectName(QStringLiteral("sayfalar"));
    sayfalar_->addTab(musteriSayfasi_, QStringLiteral("Müsteri Kaydi"));
    sayfalar_->addTab(desenSayfasi_, QStringLiteral("Desen Islemleri"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sayfalar_);
    resize(900, 560);

    connect(musteriSayfasi_, &MusteriSayfasi::musterilerDegisti, this, &MusteriEkrani::yukle);
    connect(musteriSayfasi_, &MusteriSayfasi::kapatIstendi, this, &QDialog::accept);
    connect(desenSayfasi_, &DesenSayfasi::kapatIstendi, this, &QDialog::accept);
    // The first load waits until the window is on screen.
    QTimer::singleShot(200, this, &MusteriEkrani::yukle);
}

MusteriEkrani::~MusteriEkrani() = default;

void MusteriEkrani::yukle() {
    const QStringList adlar = musteriSayfasi_->yukle();
    desenSayfasi_->yukle(adlar);
}
