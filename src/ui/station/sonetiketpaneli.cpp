#include "sonetiketpaneli.h"

#include "core/devices/etiketonizleyici.h"
#include "ui/widgets/etiketresmi.h"

#include <QGroupBox>
#include <QVBoxLayout>

SonEtiketPaneli::SonEtiketPaneli(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SonEtiketPaneli"));
    auto* grup = new QGroupBox(QStringLiteral("SON ETİKET"), this);
    gorunum_ = new EtiketResmi(grup);
    gorunum_->setObjectName(QStringLiteral("lblSonEtiket"));
    gorunum_->metinGoster(QStringLiteral("Henüz etiket basılmadı"));
    auto* ic = new QVBoxLayout(grup);
    ic->addWidget(gorunum_, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(grup);
}

void SonEtiketPaneli::goster(const QByteArray& veri, EtiketDili dil) {
    EtiketOnizlemeAyari ayar;
    ayar.dil = dil;
    const EtiketOnizlemesi o = EtiketOnizleyici::ciz(veri, ayar);
    gorunum_->goster(o.resim, o.uyarilar);
}

const QImage& SonEtiketPaneli::resim() const {
    return gorunum_->resim();
}
