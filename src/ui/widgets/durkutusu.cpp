#include "durkutusu.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DurKutusu::DurKutusu(const QString& metin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), etiket_(new QLabel(metin, this)) {
    setObjectName(QStringLiteral("TOKDlg"));
    setWindowTitle(QStringLiteral("STOP"));
    setWindowModality(Qt::ApplicationModal);
    etiket_->setObjectName(QStringLiteral("lblMetin"));
    QFont yazi = etiket_->font();
    yazi.setBold(true);
    yazi.setPointSize(14);
    etiket_->setFont(yazi);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(etiket_);
    move(10, 50);
    QTimer::singleShot(kSureMs, this, &QDialog::accept);
}

QString DurKutusu::metin() const {
    return etiket_->text();
}
