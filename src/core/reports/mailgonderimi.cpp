/*
 * Runs one SmtpGonderici send on a new QThread. It reports the result from the thread's finished
 * signal, on this object's thread.
 */
#include "mailgonderimi.h"

#include <QThread>
#include <memory>

namespace {

// What the worker writes; shared so that it outlives a closed window.
struct Gonderim {
    SmtpGonderici gonderici;
    bool gitti = false;
};

} // namespace

bool MailGonderimi::baslat(const SmtpGonderici::Mesaj& mesaj) {
    if (suruyor_)
        return false;
    // Shared by the worker and the finished handler, so the result outlives this object.
    auto g = std::make_shared<Gonderim>();
    g->gonderici.setZamanAsimi(baglanti_, toplam_);
    QThread* is = QThread::create([g, mesaj] { g->gitti = g->gonderici.gonder(mesaj); });
    connect(is, &QThread::finished, is, &QObject::deleteLater);
    connect(is, &QThread::finished, this, [this, g] {
        suruyor_ = false;
        emit bitti(g->gitti, g->gonderici.hata(), g->gonderici.ayrinti());
    });
    suruyor_ = true;
    is->start();
    return true;
}
