#include "entersekmesi.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void EnterSekmesi::ekle(QWidget* alan) {
    alan->installEventFilter(this);
}

bool EnterSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(nesne, &sekme);
            return true;
        }
    }
    return QObject::eventFilter(nesne, olay);
}
