#include "bekle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace kt {

void Bekle(int ms) {
    constexpr int Dilim = 10;
    QElapsedTimer gecen;
    gecen.start();
    for (;;) {
        QElapsedTimer tur;
        tur.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, Dilim);
        const qint64 kalan = ms - gecen.elapsed();
        if (kalan <= 0)
            return;
        // processEvents returns early only when the queue ran dry: rest instead of spinning.
        if (tur.elapsed() < Dilim)
            QThread::msleep(qMin<qint64>(kalan, 1));
    }
}

} // namespace kt
