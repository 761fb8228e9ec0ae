#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace kt {

// Which notice is for what:
// - kt::Bildirim, the slide-up notice: everything core code reports and every
//   failed database or device action (red). It never waits for the operator:
//   a notice is queued and announced once the running action has returned to
//   the event loop; the user interface (BildirimGosterici) shows it, tests listen.
// - ZamanliBildirim, the timed notice: a screen's short warning about what the
//   operator just did (a missing entry, nothing chosen); closes by itself.
// - A message box (QMessageBox::information, warning): only from a screen, when
//   the operator must acknowledge before going on.
// - A confirmation (kt::Sor, kt::SilinsinMi): only from a screen,
//   before a step that deletes or cannot be undone. Core code never asks; it
//   returns a state that makes the screen ask (YazdirSonucu::SayacOnayiGerekli).
class Bildirim : public QObject {
    Q_OBJECT
public:
    // A notice waiting to be announced or shown.
    struct Bekleyen {
        QString baslik;
        QString metin;
        QColor renk;
        int sureOndaSaniye;
    };

    static Bildirim& merkez();
    // Queues the notice; bildirimIstendi follows from the event loop.
    static void goster(const QString& baslik, const QString& metin, const QColor& renk,
                       int sureOndaSaniye = 10);

signals:
    void bildirimIstendi(const QString& baslik, const QString& metin, const QColor& renk,
                         int sureOndaSaniye);

private:
    void duyur();

    QList<Bekleyen> kuyruk_;
};

} // namespace kt
