#include "uygulama.h"

#include "core/app/hataisleyici.h"
#include "ui/widgets/qtcevirisi.h"

#include <exception>

Uygulama::Uygulama(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral(KT_PRODUCT_NAME));
    setApplicationVersion(QStringLiteral(KT_FILE_VERSION));
    kt::QtCevirisiniYukle();
}

bool Uygulama::notify(QObject* alici, QEvent* olay) {
    try {
        return QApplication::notify(alici, olay);
    } catch (const std::exception& hata) {
        HataIsleyici::isle(baglam_, QString::fromLocal8Bit(hata.what()));
    } catch (...) {
        HataIsleyici::isle(baglam_, QStringLiteral("Bilinmeyen hata"));
    }
    return false;
}
