#pragma once

#include <QString>
#include <QStringList>

// Sends one message with one attachment through an SMTP server (libcurl):
// STARTTLS whenever the server offers it, and required when a password is to
// be sent, so that a password never crosses the network in clear. Blocking;
// screens run it off the window's thread.
class SmtpGonderici {
public:
    struct Mesaj {
        QString sunucu; // "host", "host:port" or an smtp:// / smtps:// address
        QString kullanici;
        QString sifre;
        QString gonderen;
        QStringList alicilar;
        QStringList kopyalar; // CC
        QString konu;
        QString govde;
        QString ekDosya; // path of the attachment
        QString ekAdi;   // its name in the message
    };

    // The server address libcurl gets: port 587 with STARTTLS unless given;
    // port 465 means TLS from the first byte. Empty when no server is set.
    static QString SunucuAdresi(const QString& sunucu);
    // Addresses of a CC field: separated by ';' or ','.
    static QStringList AdresleriAyir(const QString& alan);

    // True when the server took the message. Otherwise hata holds a Turkish
    // reason for the operator and ayrinti the library's own message.
    bool gonder(const Mesaj& mesaj);
    QString hata() const { return hata_; }
    QString ayrinti() const { return ayrinti_; }

    // Checks the server's certificate against the authorities of that file
    // in place of the system's (a server with the plant's own authority).
    void setSertifikaDosyasi(const QString& dosya) { sertifikaDosyasi_ = dosya; }
    // Seconds to wait for the connection and for the whole transfer.
    void setZamanAsimi(long baglanti, long toplam) {
        baglantiSuresi_ = baglanti;
        toplamSure_ = toplam;
    }

private:
    bool basarisiz(const QString& neden, const QString& ayrinti = {});

    QString hata_;
    QString ayrinti_;
    QString sertifikaDosyasi_;
    long baglantiSuresi_ = 15;
    long toplamSure_ = 120;
};
