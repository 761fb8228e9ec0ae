/*
 * Lays out the counter page and moves its values between the widgets and an Ayarlar. doldur loads
 * them and oku writes them back, while sayaclariGoster only displays the shipment and roll
 * numbers, which oku never reads. The machine number stays read-only until kilidiAc has shown its
 * warning. Each coupon spin box triggers sinirDegisti, which copies one row's upper bound into the
 * next row's lower-bound label. Right-clicking the coupon box opens the reset menu the caller
 * passed in.
 */
#include "sayacsayfasi.h"

#include "core/config/ayarlar.h"
#include "portsecici.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// A bound with its "<<" and ">>" buttons, 0..99.
QWidget* sinirKutusu(QSpinBox* kutu, int no, QWidget* ust) {
    auto* w = new QWidget(ust);
    auto* satir = new QHBoxLayout(w);
    satir->setContentsMargins(0, 0, 0, 0);
    kutu->setRange(0, 99);
    // With the arrows hidden, the "<<" and ">>" buttons and typing are the only ways to change the
    // bound.
    kutu->setButtonSymbols(QAbstractSpinBox::NoButtons);
    kutu->setObjectName(QStringLiteral("spnKupon%1").arg(no));
    auto* eksi = new QPushButton(QStringLiteral("<<"), w);
    eksi->setObjectName(QStringLiteral("btnKuponEksi%1").arg(no));
    auto* arti = new QPushButton(QStringLiteral(">>"), w);
    arti->setObjectName(QStringLiteral("btnKuponArti%1").arg(no));
    // stepBy stays inside 0..99 because the box does not wrap, so "<<" at 0 does nothing. The spin
    // box is each connection's context, so the lambdas go away with it.
    QObject::connect(eksi, &QPushButton::clicked, kutu, [kutu] { kutu->stepBy(-1); });
    QObject::connect(arti, &QPushButton::clicked, kutu, [kutu] { kutu->stepBy(1); });
    satir->addWidget(eksi);
    satir->addWidget(kutu);
    satir->addWidget(arti);
    return w;
}

} // namespace

SayacSayfasi::SayacSayfasi(QMenu* sifirlamaMenusu, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabSayac"));
    sevkNo_ = new QLabel(this);
    sevkNo_->setObjectName(QStringLiteral("lblSevkNo"));
    topNo_ = new QLabel(this);
    topNo_->setObjectName(QStringLiteral("lblTopNo"));
    makinaNo_ = new QLineEdit(this);
    makinaNo_->setObjectName(QStringLiteral("edtMakinaNo"));
    // Locked until kilidiAc unlocks it.
    makinaNo_->setReadOnly(true);
    // One digit: the unique barcode is the machine number and ten digits of
    // time, and the shipment screen reads exactly eleven.
    makinaNo_->setValidator(new QIntValidator(0, 9, makinaNo_));
    kilit_ = new QPushButton(QStringLiteral(" Kilidi Aç"), this);
    kilit_->setObjectName(QStringLiteral("btnKilidiAc"));

    auto* sayaclar = new QGroupBox(this);
    auto* sayacFormu = new QFormLayout(sayaclar);
    sayacFormu->addRow(QStringLiteral("Sevk No :"), sevkNo_);
    sayacFormu->addRow(QStringLiteral("Top No :"), topNo_);
    auto* makinaSatiri = new QHBoxLayout;
    makinaSatiri->addWidget(makinaNo_);
    makinaSatiri->addWidget(kilit_);
    sayacFormu->addRow(QStringLiteral("Makina No :"), makinaSatiri);

    auto* kuponlar = new QGroupBox(this);
    kuponlar->setObjectName(QStringLiteral("grpKupon"));
    auto* kuponIzgarasi = new QGridLayout(kuponlar);
    for (std::size_t i = 0; i < kupon_.size(); ++i)
        kupon_[i] = new QSpinBox(kuponlar);
    // Row 0 holds kupon_[0] and kupon_[1]; rows 1 and 2 each show a lower-bound label followed by
    // kupon_[2] or kupon_[3].
    kuponIzgarasi->addWidget(new QLabel(QStringLiteral("1.Kupon :"), kuponlar), 0, 0);
    kuponIzgarasi->addWidget(sinirKutusu(kupon_[0], 1, kuponlar), 0, 1);
    kuponIzgarasi->addWidget(sinirKutusu(kupon_[1], 2, kuponlar), 0, 2);
    for (int satir = 1; satir <= 2; ++satir) {
        kuponIzgarasi->addWidget(new QLabel(QStringLiteral("%1.Kupon :").arg(satir + 1), kuponlar),
                                 satir, 0);
        // altSinirlar_[0] (row 1) and altSinirlar_[1] (row 2) are read-only echoes that
        // sinirDegisti fills.
        altSinirlar_[std::size_t(satir - 1)] = new QLabel(kuponlar);
        altSinirlar_[std::size_t(satir - 1)]->setObjectName(
            QStringLiteral("lblAltSinir%1").arg(satir + 1));
        kuponIzgarasi->addWidget(altSinirlar_[std::size_t(satir - 1)], satir, 1);
        // Object names run spnKupon1 to spnKupon4 in kupon_ order: satir 1 gives kupon_[2] number
        // 3, and satir 2 gives kupon_[3] number 4.
        kuponIzgarasi->addWidget(sinirKutusu(kupon_[std::size_t(satir + 1)], satir + 2, kuponlar),
                                 satir, 2);
    }
    kuponlar->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page does not own the menu, yet uses the pointer on every right-click, so the menu must
    // outlive the page.
    connect(kuponlar, &QWidget::customContextMenuRequested, this,
            [kuponlar, sifirlamaMenusu](const QPoint& yer) {
                sifirlamaMenusu->popup(kuponlar->mapToGlobal(yer));
            });

    tarti_ = new PortSecici(QStringLiteral("TARTI PORTU:"), PortSecici::comlar(10),
                            QStringLiteral("Tarti"), this);
    // Created without a parent and reparented in the loop below, where the QButtonGroup makes the
    // two buttons exclusive.
    yedekVar_ = new QRadioButton(QStringLiteral("VAR"));
    yedekVar_->setObjectName(QStringLiteral("rbYedekVar"));
    yedekYok_ = new QRadioButton(QStringLiteral("YOK"));
    yedekYok_->setObjectName(QStringLiteral("rbYedekYok"));
    yedekKutusu_ = new QWidget(this);
    auto* yedekSatiri = new QHBoxLayout(yedekKutusu_);
    yedekSatiri->addWidget(new QLabel(QStringLiteral("Verileri Günlük Yedekle :"), yedekKutusu_));
    auto* grup = new QButtonGroup(yedekKutusu_);
    for (QRadioButton* d : {yedekVar_, yedekYok_}) {
        d->setParent(yedekKutusu_);
        grup->addButton(d);
        yedekSatiri->addWidget(d);
    }
    yedekSatiri->addStretch();

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(sayaclar, 0, 0);
    izgara->addWidget(kuponlar, 0, 1);
    izgara->addWidget(tarti_, 1, 0, 1, 2);
    izgara->addWidget(yedekKutusu_, 2, 0, 1, 2);
    izgara->setRowStretch(3, 1);

    connect(kilit_, &QPushButton::clicked, this, &SayacSayfasi::kilidiAc);
    for (QSpinBox* k : kupon_)
        connect(k, &QSpinBox::valueChanged, this, &SayacSayfasi::sinirDegisti);
}

void SayacSayfasi::kilidiAc() {
    // The box offers only OK, so the unlock always follows once the box is closed.
    QMessageBox kutu(QMessageBox::Warning, windowTitle(),
                     QStringLiteral("SAYACLARDA DEGISIIKLIK YAPMAK HATAYA NEDEN OLABILIR, LÜTFEN "
                                    "DIKKATLI OLUNUZ."),
                     QMessageBox::Ok, this);
    kutu.setObjectName(QStringLiteral("msgKilit"));
    kutu.exec();
    makinaNo_->setReadOnly(false);
    // Hiding the button makes the unlock last for the page's lifetime, since nothing here locks
    // the field again.
    kilit_->hide();
}

void SayacSayfasi::sinirDegisti() {
    // Example: with kupon_[1] at 40 and kupon_[2] at 70, row 2 shows 40 and row 3 shows 70.
    altSinirlar_[0]->setText(QString::number(kupon_[1]->value()));
    altSinirlar_[1]->setText(QString::number(kupon_[2]->value()));
}

void SayacSayfasi::sayaclariGoster(qint64 sevkNo, qint64 topNo) {
    sevkNo_->setText(QString::number(sevkNo));
    topNo_->setText(QString::number(topNo));
}

void SayacSayfasi::doldur(const Ayarlar& a, bool sqliteModu) {
    makinaNo_->setText(QString::number(a.MakinaNo));
    for (std::size_t i = 0; i < kupon_.size(); ++i)
        kupon_[i]->setValue(a.Kopun[i]);
    sinirDegisti();
    // A stored value that matches no choice, such as "YOK", leaves every box of the scale panel
    // unticked.
    tarti_->sec(a.TartiPort);
    (a.Yedekleme ? yedekVar_ : yedekYok_)->setChecked(true);
    // The backup choice is visible only in SQLite mode, though oku reads it in both modes.
    yedekKutusu_->setVisible(sqliteModu);
}

void SayacSayfasi::oku(Ayarlar& a) const {
    bool tamam = false;
    // Text that fails to parse or falls outside 0..9 (an empty field, for example) leaves
    // a.MakinaNo as it was.
    const int no = makinaNo_->text().toInt(&tamam);
    if (tamam && no >= 0 && no <= 9)
        a.MakinaNo = no;
    for (std::size_t i = 0; i < kupon_.size(); ++i)
        a.Kopun[i] = kupon_[i]->value();
    // Empty when no port is ticked.
    a.TartiPort = tarti_->secilen();
    a.Yedekleme = yedekVar_->isChecked();
}
