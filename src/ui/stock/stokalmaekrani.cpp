#include "stokalmaekrani.h"

#include "aktarimdene.h"
#include "core/stock/stokaktarimdeposu.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/stock/stokgirisi.h"
#include "core/util/bildirim.h"
#include "core/util/yardimkonulari.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor Kirmizi(255, 150, 150);
const QColor Yesil(150, 230, 150);

} // namespace

StokAlmaEkrani::StokAlmaEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
                               QWidget* parent)
    : QDialog(parent), vt_(vt), depo_(std::make_unique<StokAktarimDeposu>(vt)),
      stok_(new AktarimTabloModeli(dataBasliklari, this)),
      gelen_(new AktarimTabloModeli(dataBasliklari, this)), gelenPaneli_(new QWidget(this)),
      kayit_(
          kt::IpucluDugme("btnKayit", QStringLiteral("Kayıt"), QStringLiteral("S"), gelenPaneli_)),
      dosyaSecici_(kt::AcilacakDosyaSor) {
    setObjectName(QStringLiteral("TForm_StokAl"));
    setWindowTitle(QStringLiteral("GELEN DATALARI STOKA AL"));
    gelenPaneli_->setObjectName(QStringLiteral("pnlGelen"));
    auto* panelDuzeni = new QVBoxLayout(gelenPaneli_);
    panelDuzeni->setContentsMargins(0, 0, 0, 0);
    panelDuzeni->addWidget(izgaraKur("izgaraGelen", gelen_, dataBasliklari), 1);
    panelDuzeni->addWidget(kayit_, 0, Qt::AlignRight);
    gelenPaneli_->hide();
    connect(kayit_, &QPushButton::clicked, this, &StokAlmaEkrani::kayitTiklandi);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(izgaraKur("izgaraStok", stok_, dataBasliklari), 1);
    duzen->addWidget(gelenPaneli_, 1);
    dugmeleriKur();
    resize(1100, 700);
    QTimer::singleShot(200, this, &StokAlmaEkrani::yukle);
}

StokAlmaEkrani::~StokAlmaEkrani() = default;

VeriIzgarasi* StokAlmaEkrani::izgaraKur(const char* ad, AktarimTabloModeli* model,
                                        const std::array<QString, 6>& dataBasliklari) {
    auto* izgara = new VeriIzgarasi(this);
    izgara->setObjectName(QString::fromLatin1(ad));
    izgara->setModel(model);
    for (int i = 0; i < 6; ++i)
        izgara->setSutunGizli(AktarimTabloModeli::Data1 + i, dataBasliklari[size_t(i)].isEmpty());
    return izgara;
}

void StokAlmaEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this, {
                  {"btnDataGoster", QStringLiteral("Data Göster"), QStringLiteral("AC"),
                   [this] { dataGosterTiklandi(); }},
                  {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
                   [this] { kt::YardimAc(kt::Yardim::StokGiris, this); }},
                  {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
              });
    satir->insertStretch(0, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

void StokAlmaEkrani::yukle() {
    kt::AktarimDene([this] {
        QList<AktarimSatiri> satirlar;
        for (const StokSatiri& s : depo_->liste())
            satirlar << StokAktarimDosyasi::stoktan(s);
        stok_->yukle(satirlar);
    });
}

void StokAlmaEkrani::dataGosterTiklandi() {
    const std::optional<QString> ad =
        dosyaSecici_(this, QDir::homePath(), QStringLiteral("STOK Dosyasi ( XML Format ) (*.xml)"),
                     QStringLiteral("Stok.xml"));
    if (!ad)
        return;
    if (ad->trimmed().isEmpty()) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("Dosya İsmini Verilmedi\n"));
        return;
    }
    gelen_->yukle({});
    // A refused file shows nothing and offers nothing to store.
    const bool okundu =
        kt::AktarimDene([&] { gelen_->yukle(StokAktarimDosyasi::oku(ad->trimmed())); });
    gelenPaneli_->setVisible(okundu);
}

void StokAlmaEkrani::kayitTiklandi() {
    kayit_->setEnabled(false);
    QList<StokGirisi::Sonuc> sonuclar;
    const bool tamam = kt::AktarimDene([&] { sonuclar = StokGirisi(vt_).al(gelen_->kayitlar()); });
    for (int i = 0; i < sonuclar.size(); ++i) {
        if (sonuclar[i] != StokGirisi::Sonuc::Atlandi)
            gelen_->setRenk(i, sonuclar[i] == StokGirisi::Sonuc::Eklendi ? Yesil : Kirmizi);
    }
    kayit_->setEnabled(true);
    if (!tamam)
        return;
    kt::Bildirim::goster(QStringLiteral("DİKKAT"),
                         QStringLiteral("DATALAR YÜKLEME İŞLEMİ GERÇEKLEŞTİ"), Qt::green, 10);
    gelenPaneli_->hide();
    yukle();
}
