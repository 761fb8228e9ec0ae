#include "hataisleyici.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitisareti.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"

#include <QDateTime>
#include <exception>

void HataIsleyici::isle(const UygulamaBaglami* baglam, const QString& mesaj) {
    if (baglam && baglam->sqliteModu)
        KayitIsareti(baglam->veritabaniKlasoru).kendininseSil();
    try {
        if (baglam)
            kt::HataLogYaz(baglam->programKlasoru, baglam->programAdi, kt::KullaniciAdiSistem(),
                           mesaj, QDateTime::currentDateTime());
        else
            kt::HataLogYaz(mesaj);
    } catch (const std::exception&) {
        // Nowhere left to report to: the log itself failed.
    }
}
