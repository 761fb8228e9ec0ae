#include "yetkidegisimpenceresi.h"

#include "core/util/bildirim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

YetkiDegisimPenceresi::YetkiDegisimPenceresi(const Girdi& girdi, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFormYDegis"));
    setWindowTitle(QStringLiteral("Yetki Değışımı ."));
    auto* d = new QGridLayout(this);
    auto* adEtiketi = new QLabel(girdi.ad, this);
    adEtiketi->setObjectName(QStringLiteral("lblAd"));
    d->addWidget(adEtiketi, 0, 0, 1, 2);
    const char* adlar[] = {"chkAdmin", "chkPlanlama", "chkSevkiyat", "chkRaporlama", "chkMakina"};
    const QString metinler[] = {QStringLiteral("Admin"), QStringLiteral("Planlama"),
                                QStringLiteral("Sevkiyat"), QStringLiteral("Raporlama"),
                                QStringLiteral("Makina")};
    for (size_t i = 0; i < kutular_.size(); ++i) {
        kutular_[i] = new QCheckBox(metinler[i], this);
        kutular_[i]->setObjectName(QLatin1String(adlar[i]));
        kutular_[i]->setChecked(girdi.yetkiler[i]);
        d->addWidget(kutular_[i], int(i) + 1, 0, 1, 2);
    }
    auto* kayit = new QPushButton(QStringLiteral("Kayıt"), this);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    d->addWidget(kayit, 6, 0);
    d->addWidget(vazgec, 6, 1);
    connect(kayit, &QPushButton::clicked, this, &YetkiDegisimPenceresi::kayit);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<Yetkiler> YetkiDegisimPenceresi::sor(const Girdi& girdi, QWidget* parent) {
    YetkiDegisimPenceresi pencere(girdi, parent);
    pencere.exec();
    return pencere.sonuc();
}

std::optional<Yetkiler> YetkiDegisimPenceresi::sonuc() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return secilen();
}

Yetkiler YetkiDegisimPenceresi::secilen() const {
    Yetkiler y{};
    for (size_t i = 0; i < kutular_.size(); ++i)
        y[i] = kutular_[i]->isChecked();
    return y;
}

void YetkiDegisimPenceresi::kayit() {
    if (!KullaniciDeposu::yetkiVarMi(secilen())) {
        kt::Bildirim::goster(QStringLiteral("HATA"), QStringLiteral("YETKI SEVYESI SEÇILMEMIŞ."),
                             Qt::red, 20);
        return;
    }
    accept();
}
