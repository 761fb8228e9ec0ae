#include "ellegirisdlg.h"

#include "core/station/giriskurallari.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace {

// The key rules judge each key; this judges the text a change leaves, so a
// pasted or dropped value, or digits typed before the point, keep the limit.
class ElleMetinDenetcisi : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& metin, int& imlec) const override {
        const std::optional<QString> duzgun = ElleMetniDuzelt(metin);
        if (!duzgun)
            return Invalid;
        metin = *duzgun;
        imlec = std::min(imlec, int(metin.size()));
        return Acceptable;
    }
};

} // namespace

ElleGirisDlg::ElleGirisDlg(const Girdi& girdi, QWidget* parent) : QDialog(parent) {
    setWindowTitle(girdi.baslik);
    setModal(true);

    auto* etiket = new QLabel(girdi.istem, this);
    etiket->setObjectName(QStringLiteral("lblIstem"));
    kutu_ = new QLineEdit(this);
    kutu_->setObjectName(QStringLiteral("edtDeger"));
    kutu_->setAlignment(Qt::AlignRight);
    kutu_->installEventFilter(this);
    kutu_->setValidator(new ElleMetinDenetcisi(kutu_));

    auto* iptal = new QPushButton(QStringLiteral("&İPTAL"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setAutoDefault(false);
    connect(iptal, &QPushButton::clicked, this, [this] {
        kutu_->clear();
        reject();
    });
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* ust = new QHBoxLayout;
    ust->addWidget(etiket);
    ust->addWidget(kutu_, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(iptal);
    alt->addWidget(tamam);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(alt);
}

std::optional<QString> ElleGirisDlg::sonuc() const {
    // A window closed any other way than "&TAMAM" changes nothing: a half typed
    // value must not reach the display.
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return ElleDegerBicimle(kutu_->text());
}

bool ElleGirisDlg::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != kutu_ || olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    QChar karakter;
    if (tus->key() == Qt::Key_Backspace)
        karakter = QLatin1Char('\b');
    else if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
        karakter = QLatin1Char('\r');
    else if (!tus->text().isEmpty())
        karakter = tus->text().at(0);
    else
        return false; // cursor and editing keys carry no character: they pass
    const ElleTusSonucu sonuc = ElleGirisTusu(kutu_->text(), karakter);
    switch (sonuc.karar) {
    case ElleTusSonucu::Onayla:
        accept();
        return true;
    case ElleTusSonucu::Red:
        return true;
    case ElleTusSonucu::Kabul:
        if (sonuc.karakter == karakter)
            return false;
        kutu_->insert(sonuc.karakter); // "," typed, "." written
        return true;
    }
    return true;
}
