#pragma once

#include <QString>

// A customer as the customer screen shows and edits it. The price is the
// operator's text until it is checked; the store writes it as a number.
struct MusteriKaydi {
    qint64 id = 0;
    QString ad;
    QString adres;
    QString mail;
    QString birimFiyat;
    QString tel;
    QString yetkili;
    bool aktif = true;
};

// A pattern code of a customer; the customer is referred to by name.
struct DesenKaydi {
    qint64 id = 0;
    QString musteriAd;
    QString kod;
    QString desenAd;
    QString varyant;
};
