#include "retkutusu.h"

#include <QMessageBox>

namespace kt {

void RetBildir(QWidget* ust, const QString& baslik, const QString& neden) {
    QString metin = neden;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox kutu(QMessageBox::Warning, baslik, metin, QMessageBox::Ok, ust);
    kutu.setObjectName(QStringLiteral("msgRet"));
    kutu.exec();
}

} // namespace kt
