#include "ikisecenek.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

IkiSecenek::IkiSecenek(const QString& acikYazi, const QString& kapaliYazi, const QString& ad,
                       QWidget* parent)
    : QWidget(parent), acik_(new QRadioButton(acikYazi, this)),
      kapali_(new QRadioButton(kapaliYazi, this)) {
    setObjectName(QStringLiteral("sec") + ad);
    acik_->setObjectName(QStringLiteral("rb") + ad + QStringLiteral("Acik"));
    kapali_->setObjectName(QStringLiteral("rb") + ad + QStringLiteral("Kapali"));
    auto* grup = new QButtonGroup(this);
    grup->addButton(acik_);
    grup->addButton(kapali_);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->addWidget(acik_);
    satir->addWidget(kapali_);
    satir->addStretch();
    connect(acik_, &QRadioButton::toggled, this, &IkiSecenek::degisti);
}

bool IkiSecenek::acik() const {
    return acik_->isChecked();
}

void IkiSecenek::setAcik(bool acik) {
    (acik ? acik_ : kapali_)->setChecked(true);
}
