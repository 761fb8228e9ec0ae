#include "sunucuyakopyagorevi.h"

#include "core/db/veritabani.h"

#include <QThread>
#include <atomic>

namespace {

// Often enough for a moving bar, seldom enough not to flood the window's queue.
constexpr qint64 kIlerlemeAraligiMs = 200;

} // namespace

// What the worker and the window both reach: the stop request and the outcome.
struct SunucuyaKopyaGorevi::Paylasilan {
    std::atomic<bool> dur{false};
    bool acildi = false;
    QString acilmaHatasi;
    SunucuyaKopya::Sonuc sonuc;
};

SunucuyaKopyaGorevi::SunucuyaKopyaGorevi(QObject* ust) : QObject(ust) {}

SunucuyaKopyaGorevi::~SunucuyaKopyaGorevi() {
    if (!is_)
        return;
    paylasilan_->dur = true;
    is_->wait();
    delete is_;
}

void SunucuyaKopyaGorevi::durdur() {
    if (paylasilan_)
        paylasilan_->dur = true;
}

bool SunucuyaKopyaGorevi::baslat(Acici acici, int topluSatir) {
    if (is_)
        return false;
    auto p = std::make_shared<Paylasilan>();
    paylasilan_ = p;
    // The worker posts its progress to this object; a post still queued when
    // this object goes is dropped with it.
    is_ = QThread::create([this, p, acici = std::move(acici), topluSatir] {
        Veritabani yerel;
        Veritabani sunucu;
        try {
            p->acildi = acici(yerel, sunucu, &p->acilmaHatasi);
        } catch (const VeritabaniHatasi& h) {
            // Nothing may leave a thread's function.
            p->acilmaHatasi = QString::fromStdString(h.what());
        }
        if (!p->acildi)
            return;
        SunucuyaKopya kopya(yerel, sunucu);
        kopya.setTopluSatir(topluSatir);
        kopya.setDurdurma(&p->dur);
        QElapsedTimer son;
        son.start();
        kopya.setIlerleme([this, &son](const SunucuyaKopya::Ilerleme& il) {
            if (il.satir > 1 && il.satir < il.satirSayisi && son.elapsed() < kIlerlemeAraligiMs)
                return;
            son.restart();
            QMetaObject::invokeMethod(this, [this, il] { emit ilerledi(il); });
        });
        p->sonuc = kopya.calistir();
    });
    connect(is_, &QThread::finished, this, [this, p] {
        is_->wait(); // finished is sent just before the thread ends
        delete is_;
        is_ = nullptr;
        if (p->acildi)
            emit bitti(p->sonuc);
        else
            emit acilamadi(p->acilmaHatasi);
    });
    sure_.start();
    is_->start();
    return true;
}
