#include "soru.h"

#include <QMessageBox>

namespace kt {

bool Sor(QWidget* ust, const QString& baslik, const QString& soru) {
    QString metin = soru;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox kutu(QMessageBox::Question, baslik, metin, QMessageBox::Yes | QMessageBox::No, ust);
    kutu.setObjectName(QStringLiteral("msgSor"));
    kutu.setDefaultButton(QMessageBox::No);
    kutu.setEscapeButton(QMessageBox::No);
    return kutu.exec() == QMessageBox::Yes;
}

} // namespace kt
