#include "qtcevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kt {

bool QtCevirisiniYukle() {
    auto* uygulama = QCoreApplication::instance();
    if (!uygulama)
        return false;
    auto* ceviri = new QTranslator(uygulama);
    if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return false;
    }
    return QCoreApplication::installTranslator(ceviri);
}

} // namespace kt
