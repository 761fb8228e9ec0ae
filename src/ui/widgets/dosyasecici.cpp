#include "dosyasecici.h"

#include <QDir>
#include <QFileDialog>

namespace kt {

namespace {

std::optional<QString> Cevap(const QString& ad) {
    if (ad.isNull())
        return std::nullopt;
    return ad;
}

} // namespace

std::optional<QString> KayitDosyasiSor(QWidget* ust, const QString& klasor, const QString& filtre,
                                       const QString& onerilen) {
    return Cevap(
        QFileDialog::getSaveFileName(ust, QString(), QDir(klasor).filePath(onerilen), filtre));
}

std::optional<QString> AcilacakDosyaSor(QWidget* ust, const QString& klasor, const QString& filtre,
                                        const QString& onerilen) {
    return Cevap(
        QFileDialog::getOpenFileName(ust, QString(), QDir(klasor).filePath(onerilen), filtre));
}

} // namespace kt
