#pragma once

#include "sunucuyakopya.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>

class QThread;

// Runs the copy to the server off the caller's thread and reports through
// the event loop. The worker opens both ends itself: a Qt SQL connection
// belongs to the thread that opened it, so the program's own cannot be used.
class SunucuyaKopyaGorevi : public QObject {
    Q_OBJECT
public:
    // Opens the two ends on the worker's thread; false with the operator's message.
    using Acici = std::function<bool(Veritabani& yerel, Veritabani& sunucu, QString* mesaj)>;

    explicit SunucuyaKopyaGorevi(QObject* ust = nullptr);
    // A copy still running is stopped (its batch rolled back) and waited for.
    ~SunucuyaKopyaGorevi() override;

    // False, and nothing started, while a copy runs.
    bool baslat(Acici acici, int topluSatir = SunucuyaKopya::kTopluSatir);
    // The copy ends before its next row; bitti follows.
    void durdur();
    bool suruyor() const { return is_ != nullptr; }
    // Since baslat, for the time left.
    qint64 gecenMs() const { return sure_.elapsed(); }

signals:
    // At most every few tenths of a second, and at the last row of each table.
    void ilerledi(const SunucuyaKopya::Ilerleme& il);
    void acilamadi(const QString& mesaj);
    void bitti(const SunucuyaKopya::Sonuc& sonuc);

private:
    struct Paylasilan;
    std::shared_ptr<Paylasilan> paylasilan_;
    QThread* is_ = nullptr;
    QElapsedTimer sure_;
};
