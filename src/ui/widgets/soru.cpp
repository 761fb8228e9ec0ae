#include "soru.h"

#include <QMessageBox>
#include <QPushButton>

namespace kt {

namespace {

bool SoruKutusu(QWidget* ust, const QString& baslik, const QString& soru, const QString& evet,
                const QString& hayir) {
    QString metin = soru;
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox kutu(QMessageBox::Question, baslik, metin, QMessageBox::Yes | QMessageBox::No, ust);
    kutu.setObjectName(QStringLiteral("msgSor"));
    kutu.setDefaultButton(QMessageBox::No);
    kutu.setEscapeButton(QMessageBox::No);
    // Turkish even where Qt's own translation is not installed.
    kutu.button(QMessageBox::Yes)->setText(evet);
    kutu.button(QMessageBox::No)->setText(hayir);
    return kutu.exec() == QMessageBox::Yes;
}

} // namespace

bool Sor(QWidget* ust, const QString& baslik, const QString& soru) {
    return SoruKutusu(ust, baslik, soru, QStringLiteral("&Evet"), QStringLiteral("&Hayır"));
}

bool SilinsinMi(QWidget* ust, const QString& silinen) {
    return SoruKutusu(ust, QStringLiteral("Dikkat"), silinen + QStringLiteral("\nSilinsin mi ?"),
                      QStringLiteral("&Sil"), QStringLiteral("&Kapat"));
}

} // namespace kt
