#include "sunucuyakopyapenceresi.h"

#include "core/util/metin.h"
#include "ui/widgets/dugmeler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

SunucuyaKopyaPenceresi::SunucuyaKopyaPenceresi(QWidget* parent)
    : QDialog(parent), gorev_(new SunucuyaKopyaGorevi(this)), tablo_(new QLabel(this)),
      satir_(new QProgressBar(this)), toplam_(new QProgressBar(this)), kalan_(new QLabel(this)),
      iptal_(kt::AdliDugme(QStringLiteral("&İptal"), QStringLiteral("btnKopyaIptal"), this)) {
    setObjectName(QStringLiteral("SunucuyaKopyaPenceresi"));
    setWindowTitle(QStringLiteral("Sqllite ==> Ms Sql"));
    setMinimumWidth(460);
    tablo_->setObjectName(QStringLiteral("lblKopyaTablo"));
    satir_->setObjectName(QStringLiteral("pbKopyaSatir"));
    satir_->setFormat(QStringLiteral("%v / %m satır"));
    toplam_->setObjectName(QStringLiteral("pbKopyaToplam"));
    kalan_->setObjectName(QStringLiteral("lblKalanSure"));
    tablo_->setText(QStringLiteral("Bağlanılıyor..."));
    kalan_->setText(QStringLiteral("Kalan süre : hesaplanıyor..."));
    satir_->setRange(0, 0);
    toplam_->setRange(0, 0);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(iptal_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(tablo_);
    duzen->addWidget(satir_);
    duzen->addWidget(new QLabel(QStringLiteral("Tüm tablolar :"), this));
    duzen->addWidget(toplam_);
    duzen->addWidget(kalan_);
    duzen->addLayout(dugmeler);
    connect(iptal_, &QPushButton::clicked, this, &SunucuyaKopyaPenceresi::reject);
    connect(gorev_, &SunucuyaKopyaGorevi::ilerledi, this, &SunucuyaKopyaPenceresi::ilerledi);
    connect(gorev_, &SunucuyaKopyaGorevi::bitti, this, [this](const SunucuyaKopya::Sonuc& s) {
        sonuc_.kopya = s;
        accept();
    });
    connect(gorev_, &SunucuyaKopyaGorevi::acilamadi, this, [this](const QString& mesaj) {
        sonuc_.acilmaHatasi = mesaj;
        accept();
    });
}

SunucuyaKopyaPenceresi::Sonuc SunucuyaKopyaPenceresi::calistir(SunucuyaKopyaGorevi::Acici acici,
                                                               int topluSatir) {
    sonuc_ = {};
    if (!gorev_->baslat(std::move(acici), topluSatir))
        return sonuc_;
    exec();
    return sonuc_;
}

QString SunucuyaKopyaPenceresi::sureMetni(qint64 saniye) {
    if (saniye < 60)
        return QString::number(saniye) + QStringLiteral(" sn");
    const qint64 dakika = saniye / 60;
    const QString sn = QStringLiteral("%1 sn").arg(saniye % 60, 2, 10, QLatin1Char('0'));
    if (dakika < 60)
        return QString::number(dakika) + QStringLiteral(" dk ") + sn;
    return QStringLiteral("%1 sa %2 dk").arg(dakika / 60).arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

void SunucuyaKopyaPenceresi::reject() {
    if (!gorev_->suruyor()) {
        QDialog::reject();
        return;
    }
    gorev_->durdur();
    iptal_->setEnabled(false);
    kalan_->setText(QStringLiteral("Durduruluyor: yarım kalan grup geri alınıyor..."));
}

void SunucuyaKopyaPenceresi::ilerledi(const SunucuyaKopya::Ilerleme& il) {
    tablo_->setText(QStringLiteral("%1 / %2  ").arg(il.tabloSira).arg(il.tabloSayisi) +
                    kt::IlerlemeMetni(il.tablo, il.satirSayisi, il.satir));
    satir_->setRange(0, int(std::max<qint64>(il.satirSayisi, 1)));
    satir_->setValue(int(il.satir));
    toplam_->setRange(0, int(std::max<qint64>(il.toplam, 1)));
    toplam_->setValue(int(il.yapilan));
    if (!iptal_->isEnabled())
        return;
    const std::optional<qint64> kalan = il.kalanSn(gorev_->gecenMs());
    kalan_->setText(QStringLiteral("Kalan süre : ") +
                    (kalan ? sureMetni(*kalan) : QStringLiteral("hesaplanıyor...")));
}
