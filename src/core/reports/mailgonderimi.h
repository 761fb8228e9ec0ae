#pragma once

#include "smtpgonderici.h"

#include <QObject>
#include <QString>

// Sends one message off the caller's thread and reports through the event
// loop: baslat returns at once, bitti arrives on the caller's thread when the
// server took the message or the send gave up. One send at a time.
class MailGonderimi : public QObject {
    Q_OBJECT
public:
    explicit MailGonderimi(QObject* ust = nullptr) : QObject(ust) {}

    // False, and nothing started, while a send runs. A send outlives this
    // object (a window closed meanwhile does not wait); it then reports to
    // no one.
    bool baslat(const SmtpGonderici::Mesaj& mesaj);
    bool suruyor() const { return suruyor_; }

    // Time limits of the following sends, in seconds.
    void setZamanAsimi(long baglanti, long toplam) {
        baglanti_ = baglanti;
        toplam_ = toplam;
    }

signals:
    // gitti: the server took the message; otherwise hata is the reason for the
    // operator and ayrinti the library's own message.
    void bitti(bool gitti, const QString& hata, const QString& ayrinti);

private:
    bool suruyor_ = false;
    long baglanti_ = 15;
    long toplam_ = 120;
};
