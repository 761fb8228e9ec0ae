#include "nakithareketipenceresi.h"

#include "core/customers/carideposu.h"
#include "core/customers/caripara.h"
#include "core/db/kayitdene.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/satiradi.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NakitHareketiPenceresi::NakitHareketiPenceresi(CariDeposu& depo, const QString& firmaAd,
                                               const QString& kullaniciAdi, QWidget* parent)
    : QDialog(parent), depo_(depo), firmaAd_(firmaAd), kullaniciAdi_(kullaniciAdi),
      bildirim_(new ZamanliBildirim(this)), al_(new QRadioButton(QStringLiteral("PARA AL"), this)),
      ver_(new QRadioButton(QStringLiteral("PARA VER"), this)), tutarEtiketi_(new QLabel(this)),
      tutar_(new QLineEdit(QStringLiteral("0"), this)), aciklama_(new QLineEdit(this)),
      kayit_(new QPushButton(QStringLiteral("Kayıt"), this)) {
    setObjectName(QStringLiteral("TFormPara"));
    setWindowTitle(QStringLiteral("Nakit Hareketi"));
    bildirim_->setObjectName(QStringLiteral("bildirim"));
    al_->setObjectName(QStringLiteral("rbParaAl"));
    ver_->setObjectName(QStringLiteral("rbParaVer"));
    tutarEtiketi_->setObjectName(QStringLiteral("lblTutar"));
    tutar_->setObjectName(QStringLiteral("edtTutar"));
    kt::TutarKutusu(tutar_);
    aciklama_->setObjectName(QStringLiteral("edtAciklama"));
    aciklama_->setMaxLength(50);
    kayit_->setObjectName(QStringLiteral("btnKayit"));
    kayit_->setEnabled(false);
    al_->setChecked(true);

    auto* musteri = new QLabel(firmaAd, this);
    musteri->setObjectName(QStringLiteral("lblMusteri"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("MÜŞTERİ ADI :"), musteri);
    auto* turlar = new QHBoxLayout;
    turlar->addWidget(al_);
    turlar->addWidget(ver_);
    form->addRow(turlar);
    form->addRow(tutarEtiketi_, tutar_);
    form->addRow(QStringLiteral("AÇIKLAMA :"), aciklama_);
    kt::SatirAdlariniVer(form);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kayit_);
    dugmeler->addWidget(kapat);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addLayout(dugmeler);

    connect(al_, &QRadioButton::toggled, this, &NakitHareketiPenceresi::turDegisti);
    connect(tutar_, &QLineEdit::textChanged, this, [this] { kayit_->setEnabled(true); });
    connect(kayit_, &QPushButton::clicked, this, &NakitHareketiPenceresi::kayitTiklandi);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    turDegisti();
    tutar_->setFocus();
}

void NakitHareketiPenceresi::turDegisti() {
    tutarEtiketi_->setText(al_->isChecked() ? QStringLiteral(" Müşteriden Alınan Para :")
                                            : QStringLiteral(" Müşteriye Verilen Para :"));
    kt::SatirAdiVer(tutarEtiketi_, tutar_);
    tutar_->setFocus();
}

void NakitHareketiPenceresi::kayitTiklandi() {
    // Only a number reaches the numeric column; anything else would break every balance.
    const std::optional<QString> tutar = kt::OdemeTutari(tutar_->text());
    if (!tutar) {
        bildirim_->setBaslik(QStringLiteral("UYARI"));
        bildirim_->setMesaj(QStringLiteral("PARA MIKTARINI GIRIN \nTekrar Deneyın .."));
        bildirim_->setTur(ZamanliBildirim::MesajTuru::Uyari);
        bildirim_->goster();
        tutar_->setFocus();
        return;
    }
    kayit_->setEnabled(false);
    Odeme odeme;
    odeme.firmaAd = firmaAd_;
    odeme.tur = al_->isChecked() ? Odeme::Tur::ParaAl : Odeme::Tur::ParaVer;
    odeme.tutar = *tutar;
    odeme.aciklama = aciklama_->text();
    odeme.kullanici = kullaniciAdi_;
    if (kt::KayitDene([&] { depo_.odemeKaydet(odeme); }))
        accept();
    else
        kayit_->setEnabled(true); // what was typed stays for another try
}
