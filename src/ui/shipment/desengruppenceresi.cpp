#include "desengruppenceresi.h"

#include "core/shipment/desenlicekilistesi.h"
#include "core/util/bekle.h"
#include "core/util/tarihbicimi.h"
#include "raporyazici.h"
#include "ui/widgets/soru.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

DesenGrupPenceresi::DesenGrupPenceresi(DesenGruplari::Kaynak kaynak, QList<DesenTopu> toplar,
                                       Bilgi bilgi, QWidget* parent)
    : QDialog(parent), kaynak_(kaynak), gruplar_(kaynak, std::move(toplar)),
      bilgi_(std::move(bilgi)),
      yazdirici_([](const DesenliCekiListesi& rapor) { RaporYazici::yazdir(rapor); }),
      soru_([](QWidget* ust) {
          return kt::Sor(ust, QString(), QStringLiteral("Kalan Desenler Yazilsin Mi ?"));
      }) {
    const bool detay = kaynak_ == DesenGruplari::Kaynak::Detay;
    setObjectName(detay ? QStringLiteral("Dlgx2") : QStringLiteral("Dlgx"));
    setWindowTitle(detay ? QStringLiteral("Dlgx2") : QStringLiteral("SEVKİYAT ÇEKİ LİSTESİ"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(bilgiPaneli());
    duzen->addWidget(listeler(), 1);
    ilerleme_ = new QProgressBar(this);
    ilerleme_->hide();
    duzen->addWidget(ilerleme_);
    auto* dugmeler = new QHBoxLayout;
    ceki_ = new QPushButton(QStringLiteral("Çeki Liste"), this);
    ceki_->setObjectName(QStringLiteral("btnCekiListe"));
    kapat_ = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat_->setObjectName(QStringLiteral("btnKapat"));
    ceki_->setEnabled(false);
    kapat_->setEnabled(false);
    dugmeler->addStretch(1);
    dugmeler->addWidget(ceki_);
    dugmeler->addWidget(kapat_);
    duzen->addLayout(dugmeler);
    auto* cubuk = new QStatusBar(this);
    for (size_t i = 0; i < paneller_.size(); ++i) {
        paneller_[i] = new QLabel(cubuk);
        paneller_[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        cubuk->addWidget(paneller_[i], 1);
    }
    duzen->addWidget(cubuk);
    connect(ceki_, &QPushButton::clicked, this, &DesenGrupPenceresi::cekiListeleriniYazdir);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 600);
}

QWidget* DesenGrupPenceresi::bilgiPaneli() {
    auto* panel = new QWidget(this);
    auto* d = new QHBoxLayout(panel);
    const std::array<std::pair<QString, QString>, 5> satirlar{{
        {QStringLiteral("Müşteri :"), bilgi_.musteri},
        {QStringLiteral("Sevk No:"), bilgi_.sevkNo},
        {QStringLiteral("T. Top Sayısı :"), bilgi_.topSayisi},
        {QStringLiteral("Toplam Mt. :"), bilgi_.metre},
        {QStringLiteral("Toplam Kupon :"), bilgi_.kupon},
    }};
    for (const auto& [etiket, deger] : satirlar) {
        d->addWidget(new QLabel(etiket, panel));
        auto* l = new QLabel(deger, panel);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        d->addWidget(l);
        d->addSpacing(12);
    }
    d->addStretch(1);
    return panel;
}

QWidget* DesenGrupPenceresi::listeler() {
    auto* alan = new QWidget(this);
    auto* d = new QGridLayout(alan);
    const bool detay = kaynak_ == DesenGruplari::Kaynak::Detay;
    for (int k = 0; k < DesenGruplari::BlokSayisi; ++k) {
        basliklar_[size_t(k)] = new QLabel(alan);
        basliklar_[size_t(k)]->setObjectName(QStringLiteral("baslik%1").arg(k + 1));
        listeler_[size_t(k)] = new QListWidget(alan);
        listeler_[size_t(k)]->setObjectName(QStringLiteral("liste%1").arg(k + 1));
        auto* kupon = new QHBoxLayout;
        kupon->addWidget(new QLabel(QStringLiteral("T.Desen Kupon :"), alan));
        kuponlar_[size_t(k)] = new QLabel(QStringLiteral("0"), alan);
        kuponlar_[size_t(k)]->setObjectName(QStringLiteral("kupon%1").arg(k + 1));
        kupon->addWidget(kuponlar_[size_t(k)], 1);
        d->addWidget(basliklar_[size_t(k)], 0, k);
        d->addWidget(listeler_[size_t(k)], 1, k);
        d->addLayout(kupon, 2, k);
        if (detay) {
            auto* a = new QAction(QStringLiteral("Temizle"), listeler_[size_t(k)]);
            listeler_[size_t(k)]->addAction(a);
            listeler_[size_t(k)]->setContextMenuPolicy(Qt::ActionsContextMenu);
            connect(a, &QAction::triggered, this, [this, k] { temizle(k); });
        }
    }
    d->addWidget(new QLabel(QStringLiteral("Dışarda Kalanlar"), alan), 0,
                 DesenGruplari::BlokSayisi);
    disarida_ = new QListWidget(alan);
    disarida_->setObjectName(QStringLiteral("disarida"));
    d->addWidget(disarida_, 1, DesenGruplari::BlokSayisi);
    if (detay) {
        auto* a = new QAction(QStringLiteral("Aktar"), disarida_);
        disarida_->addAction(a);
        disarida_->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(a, &QAction::triggered, this, &DesenGrupPenceresi::seciliyiAktar);
    }
    return alan;
}

void DesenGrupPenceresi::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (!gruplandi_) {
        gruplandi_ = true;
        QTimer::singleShot(100, this, &DesenGrupPenceresi::grupla);
    }
}

void DesenGrupPenceresi::grupla() {
    ilerleme_->setRange(0, 0);
    ilerleme_->show();
    gruplar_.grupla();
    goster();
    ilerleme_->hide();
    ceki_->setEnabled(true);
    kapat_->setEnabled(true);
}

void DesenGrupPenceresi::goster() {
    for (int k = 0; k < DesenGruplari::BlokSayisi; ++k) {
        basliklar_[size_t(k)]->setText(gruplar_.baslik(k));
        listeler_[size_t(k)]->clear();
        listeler_[size_t(k)]->addItems(gruplar_.ogeler(k));
        kuponlar_[size_t(k)]->setText(QString::number(gruplar_.kupon(k)));
    }
    disarida_->clear();
    disarida_->addItems(gruplar_.disOgeleri());
    for (int i = 0; i < DesenGruplari::PanelSayisi; ++i)
        paneller_[size_t(i)]->setText(gruplar_.panel(i));
}

void DesenGrupPenceresi::cekiListeleriniYazdir() {
    const DesenGruplari::Bilgi bilgi{bilgi_.musteri, bilgi_.sevkNo,
                                     QDate::currentDate().toString(kt::KisaTarihBicimi),
                                     bilgi_.varyantBasligi};
    for (;;) {
        DesenliCekiListesi rapor;
        gruplar_.raporuDoldur(bilgi, rapor);
        yazdirici_(rapor);
        if (!gruplar_.desenlerKaldi())
            break;
        kt::Bekle(100);
        if (!sonrakiBesDesen())
            break;
    }
    accept();
}

bool DesenGrupPenceresi::sonrakiBesDesen() {
    if (kaynak_ == DesenGruplari::Kaynak::Sevkiyat && !soru_(this))
        return false;
    ceki_->setEnabled(false);
    kapat_->setEnabled(false);
    gruplar_.sonrakiBes();
    goster();
    ceki_->setEnabled(true);
    kapat_->setEnabled(true);
    return true;
}

void DesenGrupPenceresi::temizle(int k) {
    gruplar_.temizle(k);
    basliklar_[size_t(k)]->clear();
    listeler_[size_t(k)]->clear();
    kuponlar_[size_t(k)]->setText(QStringLiteral("0"));
}

void DesenGrupPenceresi::seciliyiAktar() {
    if (gruplar_.aktar(disarida_->currentRow()))
        goster();
}
