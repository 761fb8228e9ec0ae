#include "modalpencere.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* AcikModalPencere(const char* tur) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || (tur && !w->inherits(tur)))
        return nullptr;
    return w;
}

void ModalPencereleriKapat() {
    while (QWidget* w = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        if (QApplication::activeModalWidget() == w)
            w->hide();
    }
}

} // namespace

bool ModalPencereIle(const std::function<void()>& eylem, const std::function<void(QWidget*)>& isle,
                     const char* tur, int zamanAsimiMs) {
    bool islendi = false;
    const QDeadlineTimer son(zamanAsimiMs);
    QTimer yoklama;
    yoklama.setInterval(5);
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        if (son.hasExpired()) {
            // Nothing came, or the handler left its window open: let eylem return.
            yoklama.stop();
            ModalPencereleriKapat();
            return;
        }
        if (islendi)
            return;
        if (QWidget* w = AcikModalPencere(tur)) {
            islendi = true;
            isle(w);
        }
    });
    yoklama.start();
    eylem();
    yoklama.stop();
    return islendi;
}

bool SiraylaModal(const std::function<void()>& eylem,
                  const std::vector<std::function<void(QWidget*)>>& isleyiciler) {
    std::size_t sira = 0;
    // A window already handled is active again when the one it opened
    // closes; a window on the stack may come at the address of a gone one.
    QList<QPointer<QWidget>> islenenler;
    const QDeadlineTimer bitis(20000);
    QTimer yoklama;
    yoklama.setInterval(5);
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (bitis.hasExpired()) {
            if (w)
                w->close();
            return;
        }
        if (!w || !w->isVisible() || islenenler.contains(w) || sira >= isleyiciler.size())
            return;
        islenenler << w;
        isleyiciler[sira++](w);
    });
    yoklama.start();
    eylem();
    yoklama.stop();
    return sira == isleyiciler.size();
}
