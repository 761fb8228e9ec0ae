#include "form_dikkat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Dikkat::TForm_Dikkat(const QString& satir1, const QString& satir2, bool& onay,
                           QWidget* parent)
    : QDialog(parent), onay_(onay) {
    setObjectName(QStringLiteral("Form_Dikkat"));
    setWindowTitle(QStringLiteral("Dikkat"));
    // Anything but "&Sil" (closing the window too) must leave the answer at no.
    onay_ = false;

    auto* ust = new QLabel(satir1, this);
    ust->setObjectName(QStringLiteral("lblSatir1"));
    auto* alt = new QLabel(satir2, this);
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
    connect(sil, &QPushButton::clicked, this, [this] {
        onay_ = true;
        accept();
    });
    connect(kapat, &QPushButton::clicked, this, [this] {
        onay_ = false;
        reject();
    });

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
