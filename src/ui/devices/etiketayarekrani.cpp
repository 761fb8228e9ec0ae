#include "etiketayarekrani.h"

#include "core/config/ayarlar.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketornegi.h"
#include "core/util/yardimkonulari.h"
#include "ui/widgets/etiketresmi.h"
#include "ui/widgets/yardim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* SiraKutusu(QWidget* ust, const QString& ad, int enAz, int enCok) {
    auto* kutu = new QSpinBox(ust);
    kutu->setObjectName(ad);
    kutu->setRange(enAz, enCok);
    return kutu;
}

} // namespace

EtiketAyarEkrani::EtiketAyarEkrani(const EtiketCiktiAyari& mevcut, QWidget* parent,
                                   const Ayarlar* ayarlar)
    : QDialog(parent), ayarlar_(ayarlar) {
    setObjectName(QStringLiteral("FormEA"));
    setWindowTitle(QStringLiteral("Etiket Cıtısı Ayarı"));

    auto* satirlar = new QGridLayout;
    auto* siraBasligi = new QLabel(QStringLiteral("Sıra"), this);
    siraBasligi->setObjectName(QStringLiteral("lblSira"));
    satirlar->addWidget(siraBasligi, 0, 1);
    for (int i = 0; i < EtiketCiktiAyari::SatirSayisi; ++i) {
        auto* ad = new QLineEdit(this);
        ad->setObjectName(QStringLiteral("edtAd%1").arg(i + 1));
        if (i >= EtiketCiktiAyari::Alan1)
            ad->setMaxLength(EtiketCiktiAyari::AdBoyu);
        else
            ad->setReadOnly(true); // the filler knows these sources by these captions
        adlar_[std::size_t(i)] = ad;
        konumlar_[std::size_t(i)] = SiraKutusu(this, QStringLiteral("spnSira%1").arg(i + 1), 0,
                                               EtiketCiktiAyari::EnBuyukKonum);
        satirlar->addWidget(ad, i + 1, 0);
        satirlar->addWidget(konumlar_[std::size_t(i)], i + 1, 1);
    }
    // Shown as the plant knows it; the barcode reaches a label only through {V13}.
    auto* barkod = new QLineEdit(QStringLiteral("BARKOD"), this);
    barkod->setObjectName(QStringLiteral("edtBarkod"));
    barkod->setReadOnly(true);
    barkodKonumu_ = SiraKutusu(this, QStringLiteral("spnSiraBarkod"), 0, 9);
    satirlar->addWidget(barkod, EtiketCiktiAyari::SatirSayisi + 1, 0);
    satirlar->addWidget(barkodKonumu_, EtiketCiktiAyari::SatirSayisi + 1, 1);

    auto* diger = new QGridLayout;
    const auto etiket = [this](const QString& metin, const QString& ad) {
        auto* l = new QLabel(metin, this);
        l->setObjectName(ad);
        return l;
    };
    sabit_ = new QCheckBox(QStringLiteral("Sabit"), this);
    sabit_->setObjectName(QStringLiteral("chkSabit"));
    baslik_ = new QLineEdit(this);
    baslik_->setObjectName(QStringLiteral("edtBaslik"));
    diger->addWidget(etiket(QStringLiteral("Sabit Başlık :"), QStringLiteral("lblSabitBaslik")), 0,
                     0);
    diger->addWidget(sabit_, 0, 1);
    diger->addWidget(baslik_, 0, 2);
    ciktiSayisi_ = SiraKutusu(this, QStringLiteral("spnCiktiSayisi"), 1, 9);
    diger->addWidget(
        etiket(QStringLiteral("Barkod Cıktı Sayısı : "), QStringLiteral("lblCiktiSayisi")), 1, 0);
    diger->addWidget(ciktiSayisi_, 1, 1);
    dataGuncel_ = new QCheckBox(this);
    dataGuncel_->setObjectName(QStringLiteral("chkDataGuncel"));
    diger->addWidget(
        etiket(QStringLiteral("Çıktı Zamanında Dataları :"), QStringLiteral("lblDataGuncel")), 2,
        0);
    diger->addWidget(dataGuncel_, 2, 1);
    kutularaKayit_ = new QCheckBox(this);
    kutularaKayit_->setObjectName(QStringLiteral("chkKutularaKayit"));
    diger->addWidget(etiket(QStringLiteral("Kutulara Kayıt :"), QStringLiteral("lblKutularaKayit")),
                     3, 0);
    diger->addWidget(kutularaKayit_, 3, 1);

    auto* kayit = new QPushButton(QStringLiteral("  &Kayıt"), this);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    auto* yardim = new QPushButton(QStringLiteral("  &Yardım"), this);
    yardim->setObjectName(QStringLiteral("btnYardim"));
    connect(kayit, &QPushButton::clicked, this, &QDialog::accept);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(yardim, &QPushButton::clicked, this,
            [this] { kt::YardimAc(kt::Yardim::EtiketAyari, this); });
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kayit);
    dugmeler->addWidget(kapat);
    dugmeler->addWidget(yardim);

    auto* sol = new QVBoxLayout;
    sol->addLayout(satirlar);
    sol->addLayout(diger);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sol);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(dugmeler);

    goster(mevcut);
    if (ayarlar_) {
        ust->addWidget(onizlemeBolumu(), 1);
        sablonuYukle();
    }
}

QWidget* EtiketAyarEkrani::onizlemeBolumu() {
    auto* grup = new QGroupBox(QStringLiteral("ÖNİZLEME"), this);
    onizlemeDili_ = new QComboBox(grup);
    onizlemeDili_->setObjectName(QStringLiteral("cmbOnizlemeDili"));
    onizlemeDili_->addItem(QStringLiteral("ZPL"), int(EtiketDili::ZPL));
    onizlemeDili_->addItem(QStringLiteral("EPL"), int(EtiketDili::EPL));
    onizlemeDili_->addItem(QStringLiteral("PPL"), int(EtiketDili::PPL));
    onizlemeDili_->setCurrentIndex(onizlemeDili_->findData(
        int(EtiketSablonu::dilSec(ayarlar_->Dil).value_or(EtiketDili::ZPL))));
    onizleme_ = new EtiketResmi(grup);
    onizleme_->setObjectName(QStringLiteral("lblOnizleme"));
    onizleme_->setMinimumSize(400, 200);
    tasmalar_ = new QLabel(grup);
    tasmalar_->setObjectName(QStringLiteral("lblTasmalar"));
    tasmalar_->setWordWrap(true);
    tasmalar_->setStyleSheet(QStringLiteral("color: #8a5a00; font-weight: bold;"));
    tasmalar_->hide();
    auto* ic = new QVBoxLayout(grup);
    ic->addWidget(onizlemeDili_);
    ic->addWidget(onizleme_, 1);
    ic->addWidget(tasmalar_);

    connect(onizlemeDili_, &QComboBox::currentIndexChanged, this, &EtiketAyarEkrani::sablonuYukle);
    // Every edit that the filled label shows redraws it.
    for (QLineEdit* ad : adlar_)
        connect(ad, &QLineEdit::textChanged, this, &EtiketAyarEkrani::onizle);
    for (QSpinBox* konum : konumlar_)
        connect(konum, &QSpinBox::valueChanged, this, &EtiketAyarEkrani::onizle);
    connect(sabit_, &QCheckBox::toggled, this, &EtiketAyarEkrani::onizle);
    connect(baslik_, &QLineEdit::textChanged, this, &EtiketAyarEkrani::onizle);
    connect(ciktiSayisi_, &QSpinBox::valueChanged, this, &EtiketAyarEkrani::onizle);
    return grup;
}

void EtiketAyarEkrani::sablonuYukle() {
    const auto dil = EtiketDili(onizlemeDili_->currentData().toInt());
    sablon_ = EtiketSablonu::metinDosyasiYukle(EtiketSablonu::seciliYol(*ayarlar_, dil),
                                               ayarlar_->Kaydirma);
    onizle();
}

void EtiketAyarEkrani::onizle() {
    if (!onizleme_)
        return;
    const auto dil = EtiketDili(onizlemeDili_->currentData().toInt());
    if (!sablon_.tamam()) {
        onizleme_->metinGoster(sablon_.hataMetni() + QStringLiteral(": ") +
                               EtiketSablonu::seciliYol(*ayarlar_, dil));
        tasmalar_->hide();
        return;
    }
    const EtiketGirdisi g = EtiketOrnegi::girdi(girilen(), dil, ornekZamani_);
    EtiketOnizlemeAyari ayar;
    ayar.dil = dil;
    const EtiketOnizlemesi o =
        EtiketOnizleyici::ciz(EtiketOrnegi::doldur(sablon_.satirlar(), g), ayar);
    onizleme_->goster(o.resim, o.uyarilar);
    tasmalar_->setText(o.tasmalar.join(QLatin1Char('\n')));
    tasmalar_->setVisible(!o.tasmalar.isEmpty());
}

std::optional<EtiketCiktiAyari> EtiketAyarEkrani::sor(const EtiketCiktiAyari& mevcut,
                                                      QWidget* parent, const Ayarlar* ayarlar) {
    EtiketAyarEkrani form(mevcut, parent, ayarlar);
    form.exec();
    return form.sonuc();
}

std::optional<EtiketCiktiAyari> EtiketAyarEkrani::sonuc() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return girilen();
}

void EtiketAyarEkrani::goster(const EtiketCiktiAyari& ayar) {
    for (int i = 0; i < EtiketCiktiAyari::SatirSayisi; ++i) {
        adlar_[std::size_t(i)]->setText(ayar.satirBasligi(i));
        konumlar_[std::size_t(i)]->setValue(ayar.konum[std::size_t(i)]);
    }
    sabit_->setChecked(ayar.sabitBaslik);
    baslik_->setText(ayar.baslik);
    ciktiSayisi_->setValue(ayar.ciktiSayisi);
    dataGuncel_->setChecked(ayar.dataGuncel);
    kutularaKayit_->setChecked(ayar.kutularaKayit);
}

EtiketCiktiAyari EtiketAyarEkrani::girilen() const {
    EtiketCiktiAyari ayar;
    for (int i = 0; i < EtiketCiktiAyari::SatirSayisi; ++i)
        ayar.konum[std::size_t(i)] = konumlar_[std::size_t(i)]->value();
    for (int i = 0; i < 6; ++i)
        ayar.adlar[std::size_t(i)] = adlar_[std::size_t(EtiketCiktiAyari::Alan1 + i)]->text();
    ayar.sabitBaslik = sabit_->isChecked();
    ayar.baslik = baslik_->text();
    ayar.ciktiSayisi = ciktiSayisi_->value();
    ayar.dataGuncel = dataGuncel_->isChecked();
    ayar.kutularaKayit = kutularaKayit_->isChecked();
    return ayar;
}
