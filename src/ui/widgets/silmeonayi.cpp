#include "silmeonayi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SilmeOnayi::SilmeOnayi(const Girdi& girdi, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Dikkat"));
    setWindowTitle(QStringLiteral("Dikkat"));

    auto* ust = new QLabel(girdi.satir1, this);
    ust->setObjectName(QStringLiteral("lblSatir1"));
    auto* alt = new QLabel(girdi.satir2, this);
    alt->setObjectName(QStringLiteral("lblSatir2"));
    QFont yazi = ust->font();
    yazi.setBold(true);
    yazi.setPointSize(12);
    for (QLabel* etiket : {ust, alt}) {
        etiket->setFont(yazi);
        etiket->setAlignment(Qt::AlignCenter);
    }

    auto* sil = new QPushButton(QStringLiteral("&Sil"), this);
    sil->setObjectName(QStringLiteral("btnSil"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    // Deleting is the dangerous answer: Enter must not choose it.
    sil->setAutoDefault(false);
    kapat->setDefault(true);
    connect(sil, &QPushButton::clicked, this, &QDialog::accept);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(sil);
    dugmeler->addWidget(kapat);
    dugmeler->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(ust);
    duzen->addWidget(alt);
    duzen->addLayout(dugmeler);
}

bool SilmeOnayi::sor(const Girdi& girdi, QWidget* parent) {
    SilmeOnayi pencere(girdi, parent);
    pencere.exec();
    return pencere.onaylandi();
}
