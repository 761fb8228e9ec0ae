#include "soru.h"

#include <QMessageBox>
#include <QPushButton>

namespace kt {

bool Sor(QWidget* ust, const QString& baslik, const QString& soru) {
    QString metin = soru;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox kutu(QMessageBox::Question, baslik, metin, QMessageBox::Yes | QMessageBox::No, ust);
    kutu.setObjectName(QStringLiteral("msgSor"));
    kutu.setDefaultButton(QMessageBox::No);
    kutu.setEscapeButton(QMessageBox::No);
    // Turkish even where Qt's own translation is not installed.
    kutu.button(QMessageBox::Yes)->setText(QStringLiteral("&Evet"));
    kutu.button(QMessageBox::No)->setText(QStringLiteral("&Hayır"));
    return kutu.exec() == QMessageBox::Yes;
}

} // namespace kt
