#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An SMTP server on the loopback address (python3-aiosmtpd) that keeps each
// message it takes as a file, for the tests of sending mail.
class YerelSmtp {
public:
    YerelSmtp();
    ~YerelSmtp();

    // Starts the server; false (and why) when aiosmtpd is missing or it does
    // not come up. guvenli: STARTTLS with a fresh self-signed certificate for
    // 127.0.0.1 (sertifika()), required before mail, and AUTH, which takes
    // the user "sevk" with the password "gizli".
    bool baslat(QString& hata, bool guvenli = false);
    QString sertifika() const;
    quint16 port() const { return port_; }
    int mesajSayisi() const;
    // Message n (from 0) read with python's email package: envelope, headers,
    // body text and the attachment (name, base64 of its bytes).
    QJsonObject mesaj(int n, QString& hata) const;

private:
    QTemporaryDir klasor_;
    QProcess surec_;
    quint16 port_ = 0;
};
