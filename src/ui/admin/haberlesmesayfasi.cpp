#include "haberlesmesayfasi.h"

#include "core/config/ayarlar.h"
#include "core/devices/cupsyazici.h"
#include "portsecici.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Two or three exclusive choices in a row, each with its object name.
QWidget* secenekSatiri(QWidget* ust, const QList<QRadioButton*>& dugmeler) {
    auto* kutu = new QWidget(ust);
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(0, 0, 0, 0);
    auto* grup = new QButtonGroup(kutu);
    for (QRadioButton* d : dugmeler) {
        d->setParent(kutu);
        grup->addButton(d);
        satir->addWidget(d);
    }
    satir->addStretch();
    return kutu;
}

QRadioButton* secenek(const QString& yazi, const QString& ad) {
    auto* d = new QRadioButton(yazi);
    d->setObjectName(ad);
    return d;
}

} // namespace

HaberlesmeSayfasi::HaberlesmeSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabHaberlesme"));
    barkod_ =
        new PortSecici(QStringLiteral("BARKOD OKUYUCU PORTU:"),
                       PortSecici::comlar(9) << QStringLiteral("USB"), QStringLiteral("Bar"), this);
    metre_ = new PortSecici(QStringLiteral("METRE SAYAÇ PORTU:"), PortSecici::comlar(10),
                            QStringLiteral("Metre"), this);
    yazici_ =
        new PortSecici(QStringLiteral("BARKOD YAZICI PORTU:"),
                       PortSecici::comlar(8) << QStringLiteral("LPT") << QStringLiteral("USB"),
                       QStringLiteral("Yazici"), this);

    hiz9600_ = secenek(QStringLiteral("9600"), QStringLiteral("rbHiz9600"));
    hiz115200_ = secenek(QStringLiteral("115200"), QStringLiteral("rbHiz115200"));
    sayacTip_ = new QComboBox(this);
    sayacTip_->setObjectName(QStringLiteral("cmbSayacTip"));
    sayacTip_->addItems(
        {"Vos402", "Vos405", "BRL-305", "EZM-9930", "BRL-404", "EZM-7730", "HITECH", "BEIJER"});
    sayacVar_ = secenek(QStringLiteral("VAR"), QStringLiteral("rbSayacVar"));
    sayacYok_ = secenek(QStringLiteral("YOK"), QStringLiteral("rbSayacYok"));
    otoEvet_ = secenek(QStringLiteral("EVET"), QStringLiteral("rbOtoPortEvet"));
    otoHayir_ = secenek(QStringLiteral("HAYIR"), QStringLiteral("rbOtoPortHayir"));
    windows_ = secenek(QStringLiteral("Windows ile"), QStringLiteral("rbWindows"));
    dos_ = secenek(QStringLiteral("Dos ile"), QStringLiteral("rbDos"));
    dil_ = {secenek(QStringLiteral("ZPL"), QStringLiteral("rbZpl")),
            secenek(QStringLiteral("EPL"), QStringLiteral("rbEpl")),
            secenek(QStringLiteral("PPL"), QStringLiteral("rbPpl"))};
    yazicilar_ = new QComboBox(this);
    yazicilar_->setObjectName(QStringLiteral("cmbYazicilar"));
    yaziciAyarla_ = new QPushButton(QStringLiteral("Yazıcıyı Ayarla"), this);
    yaziciAyarla_->setObjectName(QStringLiteral("btnYaziciAyarla"));

    auto* sayacKutusu = new QGroupBox(this);
    auto* sayacFormu = new QFormLayout(sayacKutusu);
    sayacFormu->addRow(QStringLiteral("Sayaç :"), secenekSatiri(this, {sayacVar_, sayacYok_}));
    sayacFormu->addRow(QStringLiteral("Model :"), sayacTip_);
    otoPortKutusu_ = secenekSatiri(this, {otoEvet_, otoHayir_});
    sayacFormu->addRow(QStringLiteral("Devamlı Port Kontrol :"), otoPortKutusu_);
    sayacFormu->addRow(QStringLiteral("Hız :"), secenekSatiri(this, {hiz9600_, hiz115200_}));

    auto* yaziciKutusu = new QGroupBox(this);
    auto* yaziciFormu = new QFormLayout(yaziciKutusu);
    yaziciFormu->addRow(QString(), secenekSatiri(this, {windows_, dos_}));
    yaziciFormu->addRow(QStringLiteral("Yazıcı Dılı :"),
                        secenekSatiri(this, {dil_[0], dil_[1], dil_[2]}));
    auto* yaziciSatiri = new QHBoxLayout;
    yaziciSatiri->addWidget(yazicilar_, 1);
    yaziciSatiri->addWidget(yaziciAyarla_);
    yaziciFormu->addRow(yaziciSatiri);

    // Which device each port number is: Linux has no "COM3" of its own.
    auto* aygitlar = new QGroupBox(QStringLiteral("Port Aygıtları"), this);
    aygitlar->setObjectName(QStringLiteral("grpPortlar"));
    auto* aygitIzgarasi = new QGridLayout(aygitlar);
    for (int i = 0; i < 10; ++i) {
        comYollari_[std::size_t(i)] = new QLineEdit(aygitlar);
        comYollari_[std::size_t(i)]->setObjectName(QStringLiteral("edtCom%1").arg(i + 1));
        aygitIzgarasi->addWidget(new QLabel(QStringLiteral("Com %1 :").arg(i + 1), aygitlar), i % 6,
                                 (i / 6) * 2);
        aygitIzgarasi->addWidget(comYollari_[std::size_t(i)], i % 6, (i / 6) * 2 + 1);
    }
    lptYolu_ = new QLineEdit(aygitlar);
    lptYolu_->setObjectName(QStringLiteral("edtLPT"));
    aygitIzgarasi->addWidget(new QLabel(QStringLiteral("LPT :"), aygitlar), 4, 2);
    aygitIzgarasi->addWidget(lptYolu_, 4, 3);

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(barkod_, 0, 0);
    izgara->addWidget(metre_, 1, 0);
    izgara->addWidget(yazici_, 2, 0);
    izgara->addWidget(sayacKutusu, 0, 1, 2, 1);
    izgara->addWidget(yaziciKutusu, 2, 1);
    izgara->addWidget(aygitlar, 3, 0, 1, 2);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuPortKontrol"));
    QAction* kontrol = menu->addAction(QStringLiteral("Port Kontrol"));
    kontrol->setObjectName(QStringLiteral("actPortKontrol"));
    connect(kontrol, &QAction::triggered, this, &HaberlesmeSayfasi::portKontrolIstendi);
    for (PortSecici* p : {barkod_, metre_, yazici_}) {
        p->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(p, &QWidget::customContextMenuRequested, this,
                [menu, p](const QPoint& yer) { menu->popup(p->mapToGlobal(yer)); });
    }

    connect(sayacVar_, &QRadioButton::toggled, this, &HaberlesmeSayfasi::sayacVarDegisti);
    connect(yazici_, &PortSecici::degisti, this, &HaberlesmeSayfasi::yaziciPortuDegisti);
    connect(yaziciAyarla_, &QPushButton::clicked, this,
            [this] { CupsYazici::varsayilanSec(yazicilar_->currentText()); });
}

QList<PortSecici*> HaberlesmeSayfasi::portPanelleri() const {
    return {barkod_, metre_, yazici_};
}

void HaberlesmeSayfasi::sayacVarDegisti() {
    const bool var = sayacVar_->isChecked();
    sayacTip_->setVisible(var);
    otoPortKutusu_->setVisible(var);
    (var ? otoEvet_ : otoHayir_)->setChecked(true);
}

void HaberlesmeSayfasi::yaziciPortuDegisti() {
    const bool usb = yazici_->secilen() == QLatin1String("USB");
    yazicilar_->setVisible(usb);
    yaziciAyarla_->setVisible(usb);
    if (usb && yazicilar_->count() == 0) {
        yazicilar_->addItems(QPrinterInfo::availablePrinterNames());
        yazicilar_->setCurrentText(QPrinterInfo::defaultPrinterName());
    }
}

void HaberlesmeSayfasi::doldur(const Ayarlar& a) {
    barkod_->sec(a.BarPort);
    metre_->sec(a.MetrePort);
    yazici_->sec(a.YaziciPort);
    (a.BarkodHiz ? hiz9600_ : hiz115200_)->setChecked(true);
    sayacTip_->setCurrentText(a.SayacTip);
    (a.SayacVar ? sayacVar_ : sayacYok_)->setChecked(true);
    sayacVarDegisti();
    (a.OtoRunPort && a.SayacVar ? otoEvet_ : otoHayir_)->setChecked(true);
    (a.YaziciWin ? windows_ : dos_)->setChecked(true);
    dil_[std::size_t(std::clamp(a.Dil, 1, 3) - 1)]->setChecked(true);
    for (std::size_t i = 0; i < comYollari_.size(); ++i)
        comYollari_[i]->setText(a.Com[i]);
    lptYolu_->setText(a.LPT);
    yaziciPortuDegisti();
}

void HaberlesmeSayfasi::oku(Ayarlar& a) const {
    a.BarPort = barkod_->secilen();
    a.MetrePort = metre_->secilen();
    a.YaziciPort = yazici_->secilen();
    a.BarkodHiz = hiz9600_->isChecked();
    a.SayacTip = sayacTip_->currentText();
    a.SayacVar = sayacVar_->isChecked();
    a.OtoRunPort = otoEvet_->isChecked();
    a.YaziciWin = windows_->isChecked();
    a.Dil = dil_[1]->isChecked() ? 2 : dil_[2]->isChecked() ? 3 : 1;
    for (std::size_t i = 0; i < comYollari_.size(); ++i)
        a.Com[i] = comYollari_[i]->text().trimmed();
    a.LPT = lptYolu_->text().trimmed();
}

void HaberlesmeSayfasi::portlariKapat(const QStringList& acilamayanlar) {
    for (PortSecici* p : portPanelleri())
        p->kapat(acilamayanlar);
}
